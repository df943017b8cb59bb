/*
 * Builds the test adverts' looks as lists of rectangles and text labels in the symbol's own
 * coordinates. Two small helpers fill in the shapes, and a third wraps the finished list in a
 * named symbol with a single look. The banner scales with the size it is given, while the
 * interstitial is laid out for a fixed 480 by 800.
 */
#include "platform/sdl/adverts/advert_looks.h"

#include "platform/sdl/adverts/adverts.h"

namespace sdl {

namespace {

using runtime::Color;
using runtime::Shape;

Shape box(Box b, std::uint32_t fill, double radius = 0, std::uint32_t stroke = 0,
          double strokeWidth = 0) {
  Shape s;
  s.kind = Shape::Kind::Rect;
  s.x = b.x;
  s.y = b.y;
  s.w = b.w;
  s.h = b.h;
  s.fill = Color::fromRgb(fill);
  s.radius = radius;
  // With no stroke width the stroke colour is ignored and the shape keeps its default outline.
  if (strokeWidth > 0) {
    s.stroke = Color::fromRgb(stroke);
    s.strokeWidth = strokeWidth;
  }
  return s;
}

Shape label(Box b, const char* text, double size, std::uint32_t color, bool bold,
            const char* font = "sans") {
  Shape s;
  s.kind = Shape::Kind::Text;
  s.x = b.x;
  s.y = b.y;
  s.w = b.w;
  s.h = b.h;
  s.text = text;
  s.style.font = font;
  s.style.size = size;
  s.style.color = Color::fromRgb(color);
  s.style.bold = bold;
  return s;
}

runtime::SymbolDef look(const char* name, double w, double h, std::vector<Shape> shapes) {
  runtime::SymbolDef d;
  d.name = name;
  d.width = w;
  d.height = h;
  d.looks.push_back({1, std::move(shapes)});
  return d;
}

}  // namespace

runtime::SymbolDef testBannerLook(double w, double h) {
  // Each text line gets half the height: a 50 high banner has 25 per line, with text sizes of 17.5
  // and 12.5.
  const double line = h / 2;
  // The badge stays centred vertically, from 13 to 37 in a 50 high banner. Labels start at 50 and
  // leave 8 free on the right, so at width 320 they are 262 wide.
  return look(
      "TestAdvertBanner", w, h,
      {box({0, 0, w, h}, 0xECEFF1, 0, 0x90A4AE, 2), box({8, h / 2 - 12, 34, 24}, 0xF9A825, 5),
       label({8, h / 2 - 12, 34, 24}, "Ad", 14, 0x3E2723, true),
       label({50, 2, w - 58, line}, "TEST ADVERT", line * 0.7, 0x37474F, true),
       label({50, line - 1, w - 58, line}, "إعلان تجريبي · a simulated banner", line * 0.5,
             0x607D8B, false, "arabic")});
}

runtime::SymbolDef testInterstitialLook() {
  // Taken from the box that touches are tested against, so moving the button moves its drawing
  // too.
  Box close = SimulatedAdverts::closeButtonBox();
  Shape closeDisc = box(close, 0xFFFFFF, 0, 0xB0BEC5, 3);
  // The box is square, so the ellipse becomes a circle.
  closeDisc.kind = Shape::Kind::Ellipse;
  return look("TestAdvertInterstitial", 480, 800,
              {box({0, 0, 480, 800}, 0x263238), box({40, 220, 400, 340}, 0xFFFFFF, 24, 0xF9A825, 6),
               label({40, 262, 400, 64}, "TEST ADVERT", 46, 0xC62828, true),
               label({40, 334, 400, 56}, "إعلان تجريبي", 34, 0x37474F, true, "arabic"),
               label({60, 404, 360, 30}, "A simulated full-screen advert.", 19, 0x546E7A, false),
               label({60, 436, 360, 30}, "Close it with the × button above.", 19, 0x546E7A, false),
               label({60, 488, 360, 40}, "أغلقه بزر × في الأعلى", 20, 0x546E7A, false, "arabic"),
               closeDisc, label({close.x, close.y - 2, close.w, close.h}, "×", 40, 0x263238, true),
               label({close.x - 30, close.y + close.h + 4, close.w + 60, 22}, "Close · إغلاق", 14,
                     0xECEFF1, false)});
}

}  // namespace sdl
