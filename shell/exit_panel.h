#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "runtime/display.h"
#include "runtime/events.h"
#include "runtime/web.h"

class GameRoot;

// The code of one exit panel, the graphic class Symbol3copy_8: its set-up, its yes, no and store
// buttons, and its three promotions with their fetched texts and images. It is attached to its
// graphic and lives as long as the graphic does, so a panel that leaves with its screen takes its
// fetches with it.
class ExitPanel : public runtime::Object, public std::enable_shared_from_this<ExitPanel> {
 public:
  static constexpr int kPromotions = 3;
  static constexpr const char* kClickToLoad = "Click the arrow button to load an image.";
  static constexpr const char* kLoadingStarts = "Loading starts...";
  static constexpr const char* kLoadingError =
      "There has been an error loading the image. The server may be busy. Refresh the page and "
      "try again.";

  ExitPanel(GameRoot& root, runtime::Graphic& panel);
  ~ExitPanel() override;
  ExitPanel(const ExitPanel&) = delete;
  ExitPanel& operator=(const ExitPanel&) = delete;
  std::string describe() const override { return "ExitPanel"; }

  // Makes the code of a new panel graphic and attaches it.
  static void attachTo(GameRoot& root, runtime::Graphic& panel);
  // The code attached to a panel graphic, or null.
  static std::shared_ptr<ExitPanel> of(const runtime::DisplayObject& panel);

  // The action of the panel's state 2: runs once per panel, before it is ever shown.
  void setUp();

  void fl_CloseWindoww1(runtime::Event& e);
  void fl_CloseWindowwn1(runtime::Event& e);
  void fl_GoogolePlayButtonm2(runtime::Event& e);

  // The family of promotion n (1 to 3): completeHandler_xxd{n}, fl_ClickToGoToWebPage{n},
  // doLoad{n}Ax, updateInfo{n}Ax, loadingError{n}Ax and doneLoad{n}Ax.
  void completeHandler_xxd(int n, const runtime::WebResult& result);
  void fl_ClickToGoToWebPage(int n, runtime::Event& e);
  void doLoadAx(int n, runtime::Event& e);
  void updateInfoAx(int n, std::uint64_t received, std::uint64_t total);
  void loadingErrorAx(int n, const std::string& why);
  void doneLoadAx(int n, const runtime::WebResult& result);

 private:
  struct Promotion {
    std::string url_xxd;
    std::shared_ptr<runtime::WebRequest> loadit_xxd;
    // Released (null) once the image is placed.
    std::shared_ptr<runtime::WebRequest> loaderAx;
    runtime::DisplayPtr imageAx;
  };
  Promotion& promotion(int n);
  std::shared_ptr<runtime::WebRequest> fetchImage(int n);
  // Wires a child of the panel to a member of this panel, under the handler's name.
  void wireChild(const std::string& child, runtime::EventType type, const std::string& name,
                 void (ExitPanel::*method)(runtime::Event&));
  void wireChild(const std::string& child, runtime::EventType type, const std::string& name, int n,
                 void (ExitPanel::*method)(int, runtime::Event&));
  runtime::TextField& infoBox();

  GameRoot* root_;
  runtime::Graphic* panel_;
  std::array<Promotion, kPromotions> promotions_;
};
