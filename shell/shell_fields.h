#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "runtime/advert.h"
#include "runtime/sound.h"
#include "runtime/value.h"

// The app shell's share of the root's state: adverts, the device key gates and the sounds.
struct ShellFields {
  // Adverts.
  std::shared_ptr<runtime::BannerView> _adView;
  runtime::AdRequestConfiguration requestConfiguration;
  std::shared_ptr<runtime::Interstitial> _interstitial;
  std::int32_t waitPanelSi = 0;

  // Gates of the device's Back and Menu keys, and the word search's chosen language.
  std::int32_t outPro = 0;
  std::int32_t theFramAndScence = 0;
  std::string language;

  // Sound effects, made by the main menu.
  std::shared_ptr<runtime::Sound> bell;
  std::shared_ptr<runtime::Sound> f_bell;
  runtime::Value button_sound;
  runtime::Value button_RE_sound;
  runtime::Value teck;
  runtime::Value word_is_correct;
  runtime::Value word_R;
  runtime::Value false_Sound;
  std::shared_ptr<runtime::SoundChannel> mySoundChanel1;
};
