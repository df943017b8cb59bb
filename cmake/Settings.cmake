# Settings of the build: compiled into the game. None of them is a secret; the defaults are the
# advertising service's public test units and addresses under example.com.
set(KALIMA_BANNER_AD_UNIT "ca-app-pub-3940256099942544/6300978111" CACHE STRING "Banner advert unit")
set(KALIMA_INTERSTITIAL_AD_UNIT "ca-app-pub-3940256099942544/1033173712" CACHE STRING "Interstitial advert unit")
set(KALIMA_APPS_PAGE_URL "https://example.com/store/apps" CACHE STRING "The maker's page of apps in the store")
set(KALIMA_OTHER_APP_URL "https://example.com/store/apps/other" CACHE STRING "The promoted app's store page")
foreach(n 1 2 3)
  set(KALIMA_PROMO_TEXT_${n} "https://example.com/promo/text${n}.txt" CACHE STRING "Promotion text ${n}")
  set(KALIMA_PROMO_IMAGE_${n} "https://example.com/promo/image${n}.png" CACHE STRING "Promotion image ${n}")
endforeach()
