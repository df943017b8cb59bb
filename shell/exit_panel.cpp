/*
 * Runs an exit panel from its hidden set-up to quitting or closing, along with three promotions
 * that each fetch a text and an image. attachTo ties the code to the graphic and leaves the set-up
 * to state 2, where the buttons are wired and the fetches start. From then on control comes in
 * through button events and web callbacks, which hold the panel weakly and do nothing once it is
 * gone. Each promotion's loaderAx doubles as its state: set while the image is loading or has
 * failed, null once the picture is placed.
 */
#include "shell/exit_panel.h"

#include "runtime/failure.h"
#include "shell/build_settings.h"
#include "shell/game_root.h"

using runtime::EventType;

namespace {

constexpr const char* kAttachKey = "ExitPanel";

std::string numbered(const char* before, int n, const char* after = "") {
  return before + std::to_string(n) + after;
}

}  // namespace

ExitPanel::ExitPanel(GameRoot& root, runtime::Graphic& panel) : root_(&root), panel_(&panel) {}

ExitPanel::~ExitPanel() {
  // Cancelling ensures that no callback of these requests runs later. loadit_xxd is kept after its
  // text has arrived, so the cancel can also reach a request that is already complete.
  for (Promotion& p : promotions_) {
    if (p.loadit_xxd) p.loadit_xxd->cancel();
    if (p.loaderAx) p.loaderAx->cancel();
  }
}

void ExitPanel::attachTo(GameRoot& root, runtime::Graphic& panel) {
  auto code = std::make_shared<ExitPanel>(root, panel);
  panel.attach(kAttachKey, std::static_pointer_cast<runtime::Object>(code));
  // The panel's first state draws nothing: it stays hidden until its set-up has run.
  panel.setVisible(false);
  // The action holds the code weakly, so it does not keep the code alive beyond its attachment to
  // the graphic.
  panel.setStateAction(2, [weak = std::weak_ptr<ExitPanel>(code)](runtime::Graphic&) {
    if (auto self = weak.lock()) self->setUp();
  });
}

// Gives null both when nothing is attached under the key and when the attached object is of
// another type.
std::shared_ptr<ExitPanel> ExitPanel::of(const runtime::DisplayObject& panel) {
  runtime::Value code = panel.attached(kAttachKey);
  if (!code.isObject()) return nullptr;
  return std::dynamic_pointer_cast<ExitPanel>(code.asObject());
}

ExitPanel::Promotion& ExitPanel::promotion(int n) {
  // Promotions count from 1 as in the names of the panel's children, so 1 reads entry 0, 3 reads
  // entry 2, and 0 or 4 throws.
  if (n < 1 || n > kPromotions)
    throw runtime::Failure(numbered("the exit panel has no promotion ", n));
  return promotions_[static_cast<std::size_t>(n - 1)];
}

runtime::TextField& ExitPanel::infoBox() {
  return GameRoot::childText(*panel_, "infoBox");
}

// Call this only once a shared_ptr owns the panel: weak_from_this is empty before that, as in the
// constructor, and the wired handler would never do anything.
void ExitPanel::wireChild(const std::string& child, EventType type, const std::string& name,
                          void (ExitPanel::*method)(runtime::Event&)) {
  root_->wire(GameRoot::child(*panel_, child), type, name,
              [weak = weak_from_this(), method](runtime::Event& e) {
                if (auto self = weak.lock()) ((*self).*method)(e);
              });
}

void ExitPanel::wireChild(const std::string& child, EventType type, const std::string& name, int n,
                          void (ExitPanel::*method)(int, runtime::Event&)) {
  root_->wire(GameRoot::child(*panel_, child), type, name,
              [weak = weak_from_this(), method, n](runtime::Event& e) {
                if (auto self = weak.lock()) ((*self).*method)(n, e);
              });
}

// Wires the buttons first and then starts six fetches, a text and an image for each promotion. It
// needs the panel's children to be in place, since it looks them up by name.
void ExitPanel::setUp() {
  runtime::Graphic& panel = *panel_;
  wireChild("ourApps1m1", EventType::Release, "fl_GoogolePlayButtonm2",
            &ExitPanel::fl_GoogolePlayButtonm2);
  panel.stop();
  panel.setVisible(false);
  GameRoot::childGraphic(panel, "playHand").stop();
  wireChild("button_yes", EventType::Press, "fl_CloseWindoww1", &ExitPanel::fl_CloseWindoww1);
  wireChild("button_No", EventType::Press, "fl_CloseWindowwn1", &ExitPanel::fl_CloseWindowwn1);

  // A failed text fetch is left alone: the promotion keeps the editor's text.
  for (int n = 1; n <= kPromotions; ++n) {
    Promotion& p = promotion(n);
    p.url_xxd = settings::kPromotionTexts[n - 1];
    runtime::WebCallbacks callbacks;
    callbacks.complete = [weak = weak_from_this(), n](const runtime::WebResult& result) {
      if (auto self = weak.lock()) self->completeHandler_xxd(n, result);
    };
    p.loadit_xxd = root_->rt().fetch(p.url_xxd, runtime::WebKind::Text, std::move(callbacks));
  }
  for (int n = 1; n <= kPromotions; ++n)
    wireChild(numbered("demo", n, "Ax"), EventType::Release, numbered("fl_ClickToGoToWebPage", n),
              n, &ExitPanel::fl_ClickToGoToWebPage);
  for (int n = 1; n <= kPromotions; ++n) {
    // Web callbacks arrive later, on the event thread, so loaderAx is stored before doneLoadAx can
    // clear it. A completion inside fetch would be overwritten here and the placed image would
    // look unfinished.
    promotion(n).loaderAx = fetchImage(n);
    wireChild(numbered("btnLoad", n, "Ax"), EventType::Click, numbered("doLoad", n, "Ax"), n,
              &ExitPanel::doLoadAx);
    infoBox().setText(kClickToLoad);
  }
}

// The first load and the retry both come through here, so they share the same three callbacks,
// each bound to promotion n.
std::shared_ptr<runtime::WebRequest> ExitPanel::fetchImage(int n) {
  std::weak_ptr<ExitPanel> weak = weak_from_this();
  runtime::WebCallbacks callbacks;
  callbacks.complete = [weak, n](const runtime::WebResult& result) {
    if (auto self = weak.lock()) self->doneLoadAx(n, result);
  };
  callbacks.progress = [weak, n](std::uint64_t received, std::uint64_t total) {
    if (auto self = weak.lock()) self->updateInfoAx(n, received, total);
  };
  callbacks.error = [weak, n](const std::string& why) {
    if (auto self = weak.lock()) self->loadingErrorAx(n, why);
  };
  return root_->rt().fetch(settings::kPromotionImages[n - 1], runtime::WebKind::Image,
                           std::move(callbacks));
}

void ExitPanel::fl_CloseWindoww1(runtime::Event&) {
  root_->rt().quit();
}

void ExitPanel::fl_CloseWindowwn1(runtime::Event&) {
  panel_->setVisible(false);
  // Both clips go back to state 1, so that the next fl_CloseWindow, which only calls play on them,
  // starts them from the beginning.
  GameRoot::childGraphic(*panel_, "playHand").showAndStop(1);
  GameRoot::childGraphic(*panel_, "boyMovie").showAndStop(1);
}

void ExitPanel::fl_GoogolePlayButtonm2(runtime::Event&) {
  root_->rt().openInBrowser(settings::kAppsPageUrl);
}

void ExitPanel::completeHandler_xxd(int n, const runtime::WebResult& result) {
  // Shown through the markup subset, which only styles text: nothing in it runs.
  GameRoot::childText(*panel_, numbered("textA", n)).setHtmlText(result.text);
}

// The address is read from the text field itself, so until a fetched text replaces it a click uses
// the editor's text.
void ExitPanel::fl_ClickToGoToWebPage(int n, runtime::Event&) {
  // The browser refuses anything but an http or https address, and traces why.
  // A text file usually ends in a line break: the address is the text without the blanks around.
  std::string address = GameRoot::childText(*panel_, numbered("textA", n)).text();
  auto first = address.find_first_not_of(" \t\r\n");
  auto last = address.find_last_not_of(" \t\r\n");
  // For " a b\n" first is 1 and last is 3, which keeps the three characters "a b". A text of
  // blanks only has no first position, and substr would throw on npos.
  address = first == std::string::npos ? "" : address.substr(first, last - first + 1);
  root_->rt().openInBrowser(address);
}

void ExitPanel::doLoadAx(int n, runtime::Event&) {
  Promotion& p = promotion(n);
  if (!p.loaderAx) return;  // the image is placed: nothing is left to retry
  // The old request is cancelled before it is replaced, so two loads of one image cannot both
  // report back and place two pictures.
  p.loaderAx->cancel();
  p.loaderAx = fetchImage(n);
  infoBox().setText(kLoadingStarts);
  runtime::DisplayObject& button = GameRoot::child(*panel_, numbered("btnLoad", n, "Ax"));
  // The button gives one retry: its handler is removed under the same name setUp wired it with,
  // and the button is hidden.
  root_->unwire(button, EventType::Click, numbered("doLoad", n, "Ax"));
  button.setVisible(false);
}

// One box serves all three promotions, so the latest message replaces the one before, whichever
// image it came from. Sizes are rounded down to whole KB: 2047 bytes show as 1 KB.
void ExitPanel::updateInfoAx(int, std::uint64_t received, std::uint64_t total) {
  infoBox().setText("Loading: " + std::to_string(received / 1024) + " KB of " +
                    std::to_string(total / 1024) + " KB.");
}

// loaderAx stays set after an error; that is how doLoadAx tells a failed image, which it may fetch
// again, from a placed one.
void ExitPanel::loadingErrorAx(int, const std::string&) {
  infoBox().setText(kLoadingError);
}

void ExitPanel::doneLoadAx(int n, const runtime::WebResult& result) {
  Promotion& p = promotion(n);
  auto image = std::make_shared<runtime::PictureObject>(result.picture);
  image->setName(numbered("image", n, "Ax"));
  p.imageAx = image;
  panel_->addChild(image);
  // The picture takes its position and size from the demo child of the same number: image2Ax
  // covers demo2Ax, whatever the picture's own dimensions are.
  const runtime::DisplayObject& area = GameRoot::child(*panel_, numbered("demo", n, "Ax"));
  image->moveTo(area.x(), area.y());
  image->setWidth(area.width());
  image->setHeight(area.height());
  // Touches pass through the picture, so a release on it still opens the promotion.
  image->setMouseEnabled(false);
  // Null marks the image as placed: doLoadAx then returns early, and the destructor has no image
  // request left to cancel.
  p.loaderAx.reset();
  infoBox().setText("");
  infoBox().setVisible(false);
}
