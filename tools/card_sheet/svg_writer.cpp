/*
 * Turns shapes into SVG text, where an element is a string ending in a newline, so a picture is
 * made by joining strings in drawing order. Coordinates pass through Num and colours through
 * Paint, which keeps number format and stroke style the same across shapes. Shared shapes go
 * through Define into the defs of Document and are placed by Use with the same id. Strings are
 * inserted as given, without escaping, so callers hand over text that is already valid markup. No
 * state is kept between calls.
 */
#include "svg_writer.h"

#include <cmath>
#include <cstdio>

namespace yamagara::art {

// Formats with two decimals and then trims: 12.50 becomes "12.5", and 3.00 loses its zeros, then
// its point, and becomes "3".
std::string Num(double v) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%.2f", v);
  std::string s = buf;
  while (!s.empty() && s.back() == '0') s.pop_back();
  if (!s.empty() && s.back() == '.') s.pop_back();
  // A small negative such as -0.001 rounds to "-0.00" and is trimmed to "-0".
  if (s == "-0") s = "0";
  return s;
}

namespace {

// The attributes start with a space so that they can follow directly after an element's last
// attribute.
std::string Paint(const char* fill, const char* stroke, double strokeWidth) {
  std::string s = " fill=\"" + std::string(fill) + "\"";
  // Without a visible stroke the attributes are left out altogether, since SVG draws none by
  // default.
  if (std::string(stroke) != kNone && strokeWidth > 0) {
    s += " stroke=\"" + std::string(stroke) + "\" stroke-width=\"" + Num(strokeWidth) +
         "\" stroke-linecap=\"round\" stroke-linejoin=\"round\"";
  }
  return s;
}

}  // namespace

std::string Rect(double x, double y, double w, double h, const char* fill, const char* stroke,
                 double strokeWidth) {
  return "<rect x=\"" + Num(x) + "\" y=\"" + Num(y) + "\" width=\"" + Num(w) + "\" height=\"" +
         Num(h) + "\"" + Paint(fill, stroke, strokeWidth) + "/>\n";
}

std::string Circle(double cx, double cy, double r, const char* fill, const char* stroke,
                   double strokeWidth) {
  return "<circle cx=\"" + Num(cx) + "\" cy=\"" + Num(cy) + "\" r=\"" + Num(r) + "\"" +
         Paint(fill, stroke, strokeWidth) + "/>\n";
}

// The angle is in degrees and turns the ellipse about its own centre, so cx and cy stay where they
// are.
std::string Ellipse(double cx, double cy, double rx, double ry, const char* fill,
                    const char* stroke, double strokeWidth, double rotate) {
  std::string s = "<ellipse cx=\"" + Num(cx) + "\" cy=\"" + Num(cy) + "\" rx=\"" + Num(rx) +
                  "\" ry=\"" + Num(ry) + "\"" + Paint(fill, stroke, strokeWidth);
  if (rotate != 0) {
    s += " transform=\"rotate(" + Num(rotate) + " " + Num(cx) + " " + Num(cy) + ")\"";
  }
  return s + "/>\n";
}

std::string Path(const std::string& d, const char* fill, const char* stroke, double strokeWidth) {
  return "<path d=\"" + d + "\"" + Paint(fill, stroke, strokeWidth) + "/>\n";
}

// Drawn as a path so that it gets the round ends from Paint; the fill is none because a line has
// no inside.
std::string Line(double x1, double y1, double x2, double y2, const char* stroke,
                 double strokeWidth) {
  return Path("M" + Num(x1) + "," + Num(y1) + " L" + Num(x2) + "," + Num(y2), kNone, stroke,
              strokeWidth);
}

std::string Group(const std::string& content, const std::string& transform) {
  if (transform.empty()) return "<g>\n" + content + "</g>\n";
  return "<g transform=\"" + transform + "\">\n" + content + "</g>\n";
}

// The xlink prefix is declared on the root element by Document, so the result is only valid inside
// such a document.
std::string Use(const std::string& id, const std::string& transform) {
  std::string s = "<use xlink:href=\"#" + id + "\"";
  if (!transform.empty()) s += " transform=\"" + transform + "\"";
  return s + "/>\n";
}

std::string Define(const std::string& id, const std::string& content) {
  return "<g id=\"" + id + "\">\n" + content + "</g>\n";
}

std::string Translate(double x, double y) { return "translate(" + Num(x) + "," + Num(y) + ")"; }

// SVG applies the rightmost transform first: x becomes -x and is then shifted by the width, so in
// a width of 100 the point 30 lands on 70.
std::string MirrorX(double width) { return "translate(" + Num(width) + ",0) scale(-1,1)"; }

// Samples a smooth centre line, offsets it by half the width to both sides and joins the two sides
// into one closed outline. No points give no element, and a single point gives a dot of that
// width.
std::string Brush(const std::vector<BrushPoint>& given, const char* fill) {
  if (given.empty()) return "";
  if (given.size() == 1) return Circle(given[0].x, given[0].y, given[0].w / 2, fill);
  // Smooth the centre line (Catmull-Rom through the given points) so a stroke of a few points
  // still curves like a brush.
  std::vector<BrushPoint> pts;
  const int steps = 4;
  // Each pair of neighbours p1 and p2 gives four samples, at t = 0, 0.25, 0.5 and 0.75. The end t
  // = 1 is left to the next pair, so no point is doubled; three given points make 2 * 4 + 1 = 9
  // samples.
  for (std::size_t i = 0; i + 1 < given.size(); ++i) {
    // At either end of the stroke the missing outer neighbour is replaced by the end point itself.
    const BrushPoint& p0 = given[i == 0 ? 0 : i - 1];
    const BrushPoint& p1 = given[i];
    const BrushPoint& p2 = given[i + 1];
    const BrushPoint& p3 = given[i + 2 < given.size() ? i + 2 : i + 1];
    for (int s = 0; s < steps; ++s) {
      const double t = static_cast<double>(s) / steps;
      const double t2 = t * t, t3 = t2 * t;
      auto cr = [&](double a, double b, double c, double d) {
        return 0.5 * (2 * b + (-a + c) * t + (2 * a - 5 * b + 4 * c - d) * t2 +
                      (-a + 3 * b - 3 * c + d) * t3);
      };
      // The width runs linearly, not along the spline, so it stays between the two given widths
      // and cannot overshoot below zero.
      pts.push_back(
          {cr(p0.x, p1.x, p2.x, p3.x), cr(p0.y, p1.y, p2.y, p3.y), p1.w + (p2.w - p1.w) * t});
    }
  }
  // The loop stops short of t = 1, so the last given point is added here.
  pts.push_back(given.back());

  std::vector<BrushPoint> left, right;
  for (std::size_t i = 0; i < pts.size(); ++i) {
    // The direction at a sample is taken from its two neighbours; the first and last samples use
    // themselves in place of the missing one.
    const BrushPoint& a = pts[i == 0 ? 0 : i - 1];
    const BrushPoint& b = pts[i + 1 < pts.size() ? i + 1 : i];
    double tx = b.x - a.x, ty = b.y - a.y;
    const double len = std::hypot(tx, ty);
    if (len > 0) {
      tx /= len;
      ty /= len;
    } else {
      // Coinciding neighbours have no direction, and dividing by zero length would put NaN into
      // the path, so any unit vector serves.
      tx = 1;
      ty = 0;
    }
    // The normal is (-ty, tx). For a stroke heading right with width 4, the left point lies at y +
    // 2 and the right one at y - 2.
    const double h = pts[i].w / 2;
    left.push_back({pts[i].x - ty * h, pts[i].y + tx * h, h});
    right.push_back({pts[i].x + ty * h, pts[i].y - tx * h, h});
  }
  std::string d = "M" + Num(left[0].x) + "," + Num(left[0].y);
  for (std::size_t i = 1; i < left.size(); ++i) d += " L" + Num(left[i].x) + "," + Num(left[i].y);
  // The cap is a half circle across the end. A floor of 0.05 keeps the radius above zero where the
  // stroke tapers to a point.
  const double endR = std::max(0.05, pts.back().w / 2);
  d += " A" + Num(endR) + "," + Num(endR) + " 0 0 0 " + Num(right.back().x) + "," +
       Num(right.back().y);
  // The arc has already reached the last right point, so the way back starts at the one before it.
  for (std::size_t i = right.size() - 1; i-- > 0;) {
    d += " L" + Num(right[i].x) + "," + Num(right[i].y);
  }
  const double startR = std::max(0.05, pts.front().w / 2);
  d += " A" + Num(startR) + "," + Num(startR) + " 0 0 0 " + Num(left[0].x) + "," + Num(left[0].y) +
       " Z";
  return Path(d, fill);
}

// The size is repeated in the viewBox, so one user unit in the body equals one unit of the
// document's width and height.
std::string Document(double width, double height, const std::string& defs,
                     const std::string& body) {
  std::string s =
      "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
      "<svg xmlns=\"http://www.w3.org/2000/svg\" xmlns:xlink=\"http://www.w3.org/1999/xlink\" "
      "version=\"1.2\" baseProfile=\"tiny\" width=\"" +
      Num(width) + "\" height=\"" + Num(height) + "\" viewBox=\"0 0 " + Num(width) + " " +
      Num(height) + "\">\n";
  if (!defs.empty()) s += "<defs>\n" + defs + "</defs>\n";
  return s + body + "</svg>\n";
}

}  // namespace yamagara::art
