// Small helpers that write SVG elements as text. The card pictures are composed from these, so the
// sources under resources/cards/ stay plain SVG that any editor can open.
#pragma once

#include <string>
#include <vector>

namespace yamagara::art {

// The sixteen colours of the deck. Every picture uses only these, so quantising the rendered
// sheet changes nothing but the anti-aliased edges.
struct PaletteColour {
  const char* name;
  const char* hex;
};
inline constexpr PaletteColour kPalette[16] = {
    {"ink", "#1a1a1a"},     {"ground", "#f6efd8"}, {"white", "#ffffff"},  {"red", "#e02a1c"},
    {"crimson", "#8c1a22"}, {"blue", "#2650c0"},   {"green", "#3e9c3a"},  {"pine", "#1b5a2b"},
    {"brown", "#7c4a22"},   {"gold", "#ecbb1e"},   {"purple", "#7e4cb2"}, {"pink", "#f293b2"},
    {"grey", "#8e8e8e"},    {"orange", "#ee7a1c"}, {"sky", "#9ccbe8"},    {"tan", "#d6ae74"},
};

// Colour names used by the pictures, each one of the palette entries above.
inline constexpr const char* kInk = "#1a1a1a";
inline constexpr const char* kGround = "#f6efd8";
inline constexpr const char* kWhite = "#ffffff";
inline constexpr const char* kRed = "#e02a1c";
inline constexpr const char* kCrimson = "#8c1a22";
inline constexpr const char* kBlue = "#2650c0";
inline constexpr const char* kGreen = "#3e9c3a";
inline constexpr const char* kPine = "#1b5a2b";
inline constexpr const char* kBrown = "#7c4a22";
inline constexpr const char* kGold = "#ecbb1e";
inline constexpr const char* kPurple = "#7e4cb2";
inline constexpr const char* kPink = "#f293b2";
inline constexpr const char* kGrey = "#8e8e8e";
inline constexpr const char* kOrange = "#ee7a1c";
inline constexpr const char* kSky = "#9ccbe8";
inline constexpr const char* kTan = "#d6ae74";
inline constexpr const char* kNone = "none";

// A number as SVG wants it: at most two decimals, no trailing zeros.
std::string Num(double v);

std::string Rect(double x, double y, double w, double h, const char* fill,
                 const char* stroke = kNone, double strokeWidth = 0);
std::string Circle(double cx, double cy, double r, const char* fill, const char* stroke = kNone,
                   double strokeWidth = 0);
std::string Ellipse(double cx, double cy, double rx, double ry, const char* fill,
                    const char* stroke = kNone, double strokeWidth = 0, double rotate = 0);
// A path with fill and stroke; strokes end round so thin lines keep their ends at small sizes.
std::string Path(const std::string& d, const char* fill, const char* stroke = kNone,
                 double strokeWidth = 0);
std::string Line(double x1, double y1, double x2, double y2, const char* stroke,
                 double strokeWidth);
std::string Group(const std::string& content, const std::string& transform);
std::string Use(const std::string& id, const std::string& transform = "");
std::string Define(const std::string& id, const std::string& content);
std::string Translate(double x, double y);
// Mirror left to right within a card of the given width.
std::string MirrorX(double width);

// One brush stroke: a centre line with a width at every point, drawn as a filled outline so
// that strokes swell and taper like ink from a brush.
struct BrushPoint {
  double x, y, w;
};
std::string Brush(const std::vector<BrushPoint>& points, const char* fill);

// A whole document of the given size in user units, rendered to any pixel size by the viewer.
std::string Document(double width, double height, const std::string& defs, const std::string& body);

}  // namespace yamagara::art
