#include "card_pictures.h"

#include <cmath>
#include <numbers>
#include <vector>

#include "svg_writer.h"

namespace yamagara::art {

namespace {

constexpr double kPi = std::numbers::pi;

std::string P(double x, double y) { return Num(x) + "," + Num(y); }

// ---- pieces every month uses ----

// The face: a ground colour filling the card; the black edge is laid over the picture last, so
// nothing drawn near the edge can break it.
std::string Face(const char* ground) { return Rect(0, 0, kCardWidth, kCardHeight, ground); }

std::string Edge() { return Path("M0,0 H120 V160 H0 Z M2,2 V158 H118 V2 Z", kInk); }

// A sky over the top of the card down to a gently waving lower edge.
std::string Sky(const char* colour, double depthLeft, double depthRight) {
  const double mid = (depthLeft + depthRight) / 2;
  return Path("M0,0 H120 V" + Num(depthRight) + " Q90," + Num(mid + 12) + " 60," + Num(mid) +
                  " Q30," + Num(mid - 12) + " 0," + Num(depthLeft) + " Z",
              colour);
}

// Glyphs of the poems on the red ribbons, each in a 10 x 10 box: our own brush shapes of the
// kana, enough to read as writing at card size.
using Glyph = std::vector<std::vector<std::pair<double, double>>>;

Glyph KanaA() {
  return {{{1.5, 3}, {8.5, 2.2}},
          {{4.6, 0.2}, {5.2, 8.6}},
          {{7.4, 4}, {4, 8.6}, {2, 7}, {4.5, 4.6}, {8.6, 5.6}, {7, 9.6}}};
}
Glyph KanaKa() {
  return {{{1, 3.8}, {7.4, 3}, {6.6, 9.4}, {5.4, 8.4}},
          {{4.4, 0.6}, {1.8, 9.4}},
          {{8.4, 2.4}, {9.4, 5.6}}};
}
Glyph KanaYo() {
  return {{{5, 0.4}, {5, 8}, {2.6, 9.4}, {2, 7.4}, {5.6, 6.6}, {9.2, 8.8}}, {{5, 3.6}, {8.6, 3.4}}};
}
Glyph KanaRo() { return {{{1.8, 1.2}, {7.4, 0.8}, {2, 6.2}, {6.4, 4.4}, {9, 7}, {4, 9.6}}}; }
Glyph KanaSi() { return {{{3, 0.2}, {2.8, 7}, {5, 9.4}, {9, 6.2}}}; }
Glyph KanaMi() {
  return {{{2, 1.4}, {6.6, 1}, {3.6, 6.2}, {2, 8.8}, {1, 7.2}, {4, 5.8}, {9.6, 7}},
          {{8.2, 3.2}, {7.6, 7}, {5.6, 9.8}}};
}
Glyph KanaNo() {
  return {{{5.6, 1.8}, {4, 8.4}, {1.2, 7.2}, {2, 3}, {6.4, 1}, {9.4, 4.6}, {6.6, 9.6}}};
}

std::string DrawGlyph(const Glyph& g, double x, double y, double size, double width,
                      const char* ink) {
  std::string s;
  for (const auto& stroke : g) {
    std::vector<BrushPoint> pts;
    for (std::size_t i = 0; i < stroke.size(); ++i) {
      // Ink is heaviest where the brush lands and thins as it lifts.
      const double w = width * (i == 0 ? 1.15 : (i + 1 == stroke.size() ? 0.7 : 1.0));
      pts.push_back({x + stroke[i].first * size / 10, y + stroke[i].second * size / 10, w});
    }
    s += Brush(pts, ink);
  }
  return s;
}

enum class Poem { kNone, kAkayoroshi, kMiyoshino };

// A ribbon (tanzaku) hanging at (cx, cy), turned by angle degrees.
std::string Ribbon(double cx, double cy, double angle, const char* colour, Poem poem) {
  std::string s;
  s += Path("M-11,-42 H11 V40 Q6,44 0,41 Q-6,38 -11,42 Z", colour, kInk, 1.8);
  // A pale line down each side, as the ribbons of the deck carry.
  if (poem == Poem::kNone) {
    s += Line(-6.5, -37, -6.5, 36, colour == kBlue ? kSky : kGround, 2.2);
  }
  if (poem != Poem::kNone) {
    const std::vector<Glyph> glyphs =
        poem == Poem::kAkayoroshi
            ? std::vector<Glyph>{KanaA(), KanaKa(), KanaYo(), KanaRo(), KanaSi()}
            : std::vector<Glyph>{KanaMi(), KanaYo(), KanaSi(), KanaNo()};
    const double size = poem == Poem::kAkayoroshi ? 13 : 15;
    const double step = poem == Poem::kAkayoroshi ? 15.5 : 18.5;
    double y = -38;
    for (const Glyph& g : glyphs) {
      s += DrawGlyph(g, -size / 2, y, size, 2.6, kInk);
      y += step;
    }
  }
  return Group(s, Translate(cx, cy) + " rotate(" + Num(angle) + ")");
}

// A flower of five round petals, used by the plum and the cherry.
std::string Fivepetals(const char* petal, const char* edge, const char* heart, double r) {
  std::string s;
  for (int i = 0; i < 5; ++i) {
    const double a = -kPi / 2 + i * 2 * kPi / 5;
    s += Circle(std::cos(a) * r * 1.05, std::sin(a) * r * 1.05, r, petal, edge, 0.9);
  }
  s += Circle(0, 0, r * 0.55, heart);
  return s;
}

std::string At(double x, double y, double scale = 1, double rotate = 0) {
  std::string t = Translate(x, y);
  if (rotate != 0) t += " rotate(" + Num(rotate) + ")";
  if (scale != 1) t += " scale(" + Num(scale) + ")";
  return t;
}

struct Card {
  std::string defs;
  std::string body;
};

std::string Finish(const Card& c) {
  return Document(kCardWidth, kCardHeight, c.defs, c.body + Edge());
}

// ---- 1 松: pine ----

std::string PineDefs() {
  std::string clump = Path("M-22,2 Q-21,-15 0,-19 Q21,-15 22,2 Q0,-5 -22,2 Z", kPine, kInk, 1.4);
  for (int i = 0; i < 7; ++i) {
    const double a = kPi + (i + 0.5) * kPi / 7;
    clump += Line(0, -1, std::cos(a) * 19, std::sin(a) * 15 - 1, kGreen, 1.8);
  }
  std::string tree;
  tree += Brush({{34, 162, 12}, {38, 128, 11}, {58, 104, 9}, {86, 84, 7}, {104, 62, 5}}, kBrown);
  tree += Brush({{54, 108, 6}, {36, 92, 5}, {18, 84, 3.5}}, kBrown);
  tree += Brush({{72, 96, 5}, {80, 118, 4}, {98, 124, 3}}, kBrown);
  tree += Use("pine-clump", At(100, 62, 1.1));
  tree += Use("pine-clump", At(72, 80, 1.0));
  tree += Use("pine-clump", At(22, 84, 1.05));
  tree += Use("pine-clump", At(96, 122, 0.95));
  tree += Use("pine-clump", At(44, 122, 1.15));
  return Define("pine-clump", clump) + Define("pine-tree", tree);
}

Card Pine(int place) {
  Card c{PineDefs(), Face(kGround)};
  switch (place) {
    case 0:  // 松に鶴: the crane under the red sun
      c.body += Circle(80, 42, 27, kRed);
      c.body += Use("pine-clump", At(24, 144, 1.25));
      c.body += Use("pine-clump", At(98, 150, 1.1));
      c.body += Use("pine-clump", At(20, 62, 0.9));
      // tail feathers, then the white body with its black wing edge
      c.body += Path("M74,96 Q98,98 100,116 Q88,110 76,110 Z", kInk);
      c.body += Ellipse(62, 102, 23, 13, kWhite, kInk, 1.6, -12);
      c.body += Path("M46,104 Q62,116 84,104 Q70,112 50,110 Z", kInk);
      c.body += Brush({{48, 96, 7}, {40, 78, 6}, {44, 60, 5}, {42, 48, 4.5}}, kInk);
      c.body += Circle(42, 44, 6, kWhite, kInk, 1.4);
      c.body += Circle(42, 38.5, 3, kRed);
      c.body += Path("M37,45 L24,50 L37,48 Z", kGrey, kInk, 0.8);
      c.body += Circle(43.5, 43.5, 1.2, kInk);
      c.body += Line(58, 114, 54, 146, kInk, 2.2);
      c.body += Line(68, 113, 72, 146, kInk, 2.2);
      c.body += Line(54, 146, 47, 149, kInk, 1.8);
      c.body += Line(72, 146, 79, 149, kInk, 1.8);
      break;
    case 1:
      c.body += Sky(kRed, 30, 22);
      c.body += Use("pine-tree");
      c.body += Ribbon(62, 74, -6, kRed, Poem::kAkayoroshi);
      break;
    case 2:
      c.body += Sky(kRed, 46, 34);
      c.body += Use("pine-tree");
      break;
    default:
      c.body += Sky(kRed, 30, 50);
      c.body += Use("pine-tree", MirrorX(kCardWidth));
      break;
  }
  return c;
}

// ---- 2 梅: plum ----

std::string PlumDefs() {
  std::string branch;
  branch += Brush(
      {{10, 160, 10}, {26, 126, 9}, {20, 98, 7}, {50, 72, 6}, {84, 50, 5}, {108, 24, 3}}, kInk);
  branch += Brush({{24, 110, 5}, {54, 112, 4}, {78, 96, 3}}, kInk);
  branch += Brush({{46, 76, 4}, {38, 48, 3}, {46, 24, 2.5}}, kInk);
  branch += Brush({{80, 54, 3.5}, {104, 64, 2.5}}, kInk);
  const double flowers[][3] = {{108, 22, 1.0}, {96, 38, 1.1}, {82, 46, 0.9},  {104, 64, 1.0},
                               {62, 62, 1.1},  {44, 24, 1.0}, {38, 48, 1.1},  {30, 92, 1.0},
                               {54, 112, 1.1}, {78, 96, 1.0}, {16, 128, 1.0}, {68, 108, 0.85}};
  for (const auto& f : flowers) branch += Use("plum-flower", At(f[0], f[1], f[2]));
  return Define("plum-flower", Fivepetals(kRed, kCrimson, kWhite, 4.4)) +
         Define("plum-branch", branch);
}

Card Plum(int place) {
  Card c{PlumDefs(), Face(kGround)};
  switch (place) {
    case 0:  // 梅に鶯: the bush warbler on the branch
      c.body += Use("plum-branch");
      c.body += Path("M70,86 Q90,92 104,106 Q88,104 72,96 Z", kPine, kInk, 1.2);
      c.body += Ellipse(58, 80, 19, 12, kGreen, kInk, 1.6, 18);
      c.body += Path("M52,74 Q66,70 78,86 Q64,88 54,82 Z", kPine, kInk, 1);
      c.body += Circle(42, 70, 9, kGreen, kInk, 1.6);
      c.body += Circle(39, 68, 2.6, kWhite);
      c.body += Circle(39, 68, 1.3, kInk);
      c.body += Path("M33,69 L26,71 L33,73 Z", kInk);
      c.body += Line(54, 92, 52, 100, kInk, 1.8);
      c.body += Line(60, 92, 60, 100, kInk, 1.8);
      break;
    case 1:
      c.body += Use("plum-branch");
      c.body += Ribbon(60, 76, 5, kRed, Poem::kAkayoroshi);
      break;
    case 2:
      c.body += Use("plum-branch");
      break;
    default:
      c.body += Use("plum-branch", MirrorX(kCardWidth));
      break;
  }
  return c;
}

// ---- 3 桜: cherry ----

std::string CherryDefs() {
  std::string cluster;
  const double spots[][3] = {{0, 0, 1.1},    {-12, -4, 1.0}, {12, -5, 1.0}, {-6, -14, 0.95},
                             {7, -15, 0.95}, {-16, 8, 0.9},  {16, 7, 0.9},  {0, 12, 1.0}};
  for (const auto& f : spots) cluster += Use("cherry-flower", At(f[0], f[1], f[2]));
  // the red haze drifting through the blossom
  std::string haze = Path(
      "M-4,0 H50 Q58,0 58,6 Q58,12 50,12 H20 Q14,12 14,18 Q14,24 6,24 H-60 "
      "Q-66,24 -66,18 Q-66,12 -58,12 H-20 Q-12,12 -12,6 Q-12,0 -4,0 Z",
      kRed, kCrimson, 1);
  std::string tree;
  tree += Use("cherry-haze", Translate(60, 92));
  tree += Brush({{100, 162, 9}, {92, 130, 8}, {70, 100, 6}, {40, 78, 5}}, kBrown);
  tree += Brush({{88, 124, 5}, {108, 100, 4}}, kBrown);
  tree += Use("cherry-cluster", At(34, 40, 1.15));
  tree += Use("cherry-cluster", At(88, 30, 1.05));
  tree += Use("cherry-cluster", At(62, 62, 1.0));
  tree += Use("cherry-cluster", At(26, 124, 1.05));
  tree += Use("cherry-cluster", At(96, 84, 0.95));
  return Define("cherry-flower", Fivepetals(kPink, kNone, kWhite, 4)) +
         Define("cherry-cluster", cluster) + Define("cherry-haze", haze) +
         Define("cherry-tree", tree);
}

Card Cherry(int place) {
  Card c{CherryDefs(), Face(kGround)};
  switch (place) {
    case 0: {  // 桜に幕: the curtain under the blossom
      c.body += Use("cherry-cluster", At(22, 22, 1.1));
      c.body += Use("cherry-cluster", At(62, 16, 1.0));
      c.body += Use("cherry-cluster", At(100, 24, 1.1));
      c.body += Rect(2, 48, 116, 5, kBrown, kInk, 1.2);
      std::string curtain =
          Path("M2,53 H118 V136 Q104,146 90,136 Q76,128 60,138 Q44,148 30,136 Q16,126 2,138 Z",
               kRed, kInk, 1.6);
      for (double x : {22.0, 44.0, 66.0, 88.0, 108.0}) {
        curtain += Line(x, 56, x - 2, 128, kCrimson, 2);
      }
      curtain += Circle(60, 94, 17, kWhite, kInk, 1.4);
      curtain += Use("cherry-flower", At(60, 94, 2.2));
      for (double x : {10.0, 36.0, 60.0, 84.0, 110.0}) {
        curtain += Circle(x, 53, 3.4, kGold, kInk, 1);
      }
      c.body += curtain;
      c.body += Path("M14,56 Q12,100 20,134 L16,150 L24,150 L22,134", kNone, kGold, 2.2);
      c.body += Path("M106,56 Q108,100 100,134 L96,150 L104,150 L102,134", kNone, kGold, 2.2);
      break;
    }
    case 1:
      c.body += Use("cherry-tree");
      c.body += Ribbon(58, 80, -4, kRed, Poem::kMiyoshino);
      break;
    case 2:
      c.body += Use("cherry-tree");
      break;
    default:
      c.body += Use("cherry-tree", MirrorX(kCardWidth));
      c.body += Use("cherry-cluster", At(64, 138, 1.0));
      break;
  }
  return c;
}

// ---- 4 藤: wisteria ----

std::string WisteriaDefs() {
  // A hanging raceme: a dark stalk with florets, broad at the top and narrowing to a point,
  // the lowest still in bud.
  std::string cluster = Path("M0,-2 Q2,20 -1,44", kNone, kInk, 1.6);
  const int rows[] = {3, 3, 3, 2, 2, 2, 1, 1};
  double y = 0;
  for (int r = 0; r < 8; ++r) {
    const double width = rows[r] * 6.5;
    for (int i = 0; i < rows[r]; ++i) {
      const double x = -width / 2 + 3.25 + i * 6.5 + (r % 2 ? 1.5 : -1.5);
      cluster += Ellipse(x, y, 3.6, 2.9, r < 6 ? kPurple : kPink, kNone, 0, (x < 0) ? 30 : -30);
    }
    y += 5.6;
  }
  std::string leaf = Path("M0,0 Q7,-4 16,2 Q8,6 0,0 Z", kPine, kInk, 0.8);
  std::string vine;
  vine += Brush({{0, 8, 5}, {30, 16, 4}, {60, 10, 4}, {92, 18, 4}, {122, 10, 4}}, kInk);
  const double hangs[][3] = {{14, 14, 1.15}, {40, 16, 1.3}, {68, 12, 1.1}, {96, 16, 1.35}};
  for (const auto& h : hangs) vine += Use("wisteria-cluster", At(h[0], h[1] + 4, h[2]));
  vine += Use("wisteria-leaf", At(20, 14, 1, -20));
  vine += Use("wisteria-leaf", At(52, 14, 1, 10));
  vine += Use("wisteria-leaf", At(80, 14, 1, -10));
  vine += Use("wisteria-leaf", At(106, 15, 1, 20));
  return Define("wisteria-cluster", cluster) + Define("wisteria-leaf", leaf) +
         Define("wisteria-vine", vine);
}

Card Wisteria(int place) {
  Card c{WisteriaDefs(), Face(kGround)};
  switch (place) {
    case 0: {  // 藤に不如帰: the cuckoo across the crescent moon
      c.body += Use("wisteria-vine");
      // birds fly to the left, so that their heads show where the captured cards overlap
      std::string bird;
      bird += Path("M86,96 A24,24 0 1 1 62,136 A19,19 0 1 0 86,96 Z", kGold, kInk, 1.2);
      bird += Path("M34,110 Q52,100 76,108 Q58,116 34,110 Z", kInk);
      bird += Path("M50,104 Q62,80 84,78 Q74,94 62,106 Z", kInk);
      bird += Path("M48,108 Q40,128 22,134 Q30,118 40,108 Z", kInk);
      bird += Path("M38,112 Q52,118 70,110", kNone, kWhite, 1.6);
      bird += Circle(76, 106, 5, kInk);
      bird += Path("M80,104 L88,106 L80,108 Z", kGold);
      bird += Circle(77, 105, 1.2, kRed);
      c.body += Group(bird, MirrorX(kCardWidth));
      break;
    }
    case 1:
      c.body += Use("wisteria-vine");
      c.body += Ribbon(64, 104, 6, kRed, Poem::kNone);
      break;
    case 2:
      c.body += Use("wisteria-vine");
      c.body += Use("wisteria-cluster", At(28, 84, 1.2));
      c.body += Use("wisteria-cluster", At(84, 88, 1.1));
      break;
    default:
      c.body += Use("wisteria-vine", MirrorX(kCardWidth));
      c.body += Use("wisteria-cluster", At(56, 90, 1.25));
      c.body += Use("wisteria-leaf", At(40, 150, 1.4, -30));
      c.body += Use("wisteria-leaf", At(72, 152, 1.4, 200));
      break;
  }
  return c;
}

// ---- 5 菖蒲: iris ----

std::string IrisDefs() {
  std::string flower;
  flower += Ellipse(-7, 4, 4, 9, kPurple, kInk, 1, 35);
  flower += Ellipse(7, 4, 4, 9, kPurple, kInk, 1, -35);
  flower += Ellipse(0, 7, 3.5, 8, kBlue, kInk, 1, 0);
  flower += Ellipse(-3, -6, 2.6, 7, kBlue, kInk, 0.9, -12);
  flower += Ellipse(3, -6, 2.6, 7, kBlue, kInk, 0.9, 12);
  flower += Line(-6, 4, -8, 8, kGold, 1.4);
  flower += Line(6, 4, 8, 8, kGold, 1.4);
  std::string leaves;
  const double blades[][4] = {{20, 60, 26, 0}, {34, 40, 30, 1}, {50, 66, 46, 0},  {66, 30, 64, 1},
                              {80, 56, 86, 0}, {96, 44, 90, 1}, {108, 70, 112, 0}};
  for (const auto& b : blades) {
    const double x = b[0], top = b[1], tip = b[2];
    const double bend = b[3] != 0 ? 6 : -6;
    leaves +=
        Path("M" + P(x - 4, 160) + " Q" + P(x - 2 + bend, (top + 160) / 2) + " " + P(tip, top) +
                 " Q" + P(x + 2 + bend, (top + 160) / 2) + " " + P(x + 4, 160) + " Z",
             kGreen, kPine, 1.8);
  }
  leaves += Line(40, 160, 42, 44, kPine, 2);
  leaves += Line(74, 160, 72, 36, kPine, 2);
  leaves += Use("iris-flower", At(42, 38, 1.3));
  leaves += Use("iris-flower", At(72, 30, 1.25));
  return Define("iris-flower", flower) + Define("iris-leaves", leaves);
}

Card Iris(int place) {
  Card c{IrisDefs(), Face(kGround)};
  switch (place) {
    case 0: {  // 菖蒲に八橋: the plank bridge through the iris
      c.body += Use("iris-leaves");
      c.body += Use("iris-flower", At(98, 50, 1.2));
      std::string bridge;
      bridge += Path("M2,96 L62,82 L70,92 L10,108 Z", kTan, kInk, 1.6);
      bridge += Path("M50,118 L118,100 L118,114 L58,132 Z", kTan, kInk, 1.6);
      bridge += Path("M62,82 L118,94 L118,104 L70,92 Z", kBrown, kInk, 1.6);
      for (double x : {14.0, 54.0, 64.0, 106.0}) {
        bridge += Rect(x, x < 60 ? 104 : 126, 4, 22, kBrown, kInk, 1.2);
      }
      bridge += Path("M2,144 Q30,136 60,146 Q90,156 118,144 V158 H2 Z", kSky);
      c.body += bridge;
      break;
    }
    case 1:
      c.body += Use("iris-leaves");
      c.body += Ribbon(62, 86, -5, kRed, Poem::kNone);
      break;
    case 2:
      c.body += Use("iris-leaves");
      c.body += Use("iris-flower", At(100, 56, 1.2));
      break;
    default:
      c.body += Use("iris-leaves", MirrorX(kCardWidth));
      c.body += Use("iris-flower", At(24, 70, 1.2));
      c.body += Use("iris-flower", At(96, 84, 1.1));
      break;
  }
  return c;
}

// ---- 6 牡丹: peony ----

std::string PeonyDefs() {
  std::string flower;
  for (int i = 0; i < 8; ++i) {
    const double a = i * kPi / 4;
    flower += Circle(std::cos(a) * 10, std::sin(a) * 9, 8, kRed, kCrimson, 1.2);
  }
  flower += Circle(0, 0, 10, kRed, kCrimson, 1.2);
  for (int i = 0; i < 5; ++i) {
    const double a = i * 2 * kPi / 5 + 0.3;
    flower += Path(
        "M0,0 Q" + P(std::cos(a) * 8, std::sin(a) * 3) + " " + P(std::cos(a) * 9, std::sin(a) * 8),
        kNone, kCrimson, 1.4);
  }
  flower += Circle(0, 0, 3.5, kGold, kCrimson, 0.8);
  std::string leaf = Path("M0,0 Q10,-10 26,-4 Q16,2 20,10 Q8,6 0,0 Z", kGreen, kPine, 1.2);
  leaf += Line(2, 0, 20, -3, kPine, 1);
  std::string plant;
  plant += Use("peony-leaf", At(48, 118, 1.4, -160));
  plant += Use("peony-leaf", At(70, 118, 1.4, -20));
  plant += Use("peony-leaf", At(58, 130, 1.3, 70));
  plant += Use("peony-leaf", At(30, 142, 1.2, 170));
  plant += Use("peony-leaf", At(88, 144, 1.2, 10));
  plant += Use("peony-flower", At(60, 104, 1.4));
  return Define("peony-flower", flower) + Define("peony-leaf", leaf) + Define("peony-plant", plant);
}

std::string Butterfly(double x, double y, double scale, double rotate) {
  std::string s;
  s += Path("M0,0 Q-16,-22 -22,-8 Q-20,2 0,0 Z", kBlue, kInk, 1.2);
  s += Path("M0,0 Q16,-22 22,-8 Q20,2 0,0 Z", kBlue, kInk, 1.2);
  s += Path("M0,1 Q-14,4 -14,14 Q-6,14 0,1 Z", kPurple, kInk, 1.1);
  s += Path("M0,1 Q14,4 14,14 Q6,14 0,1 Z", kPurple, kInk, 1.1);
  s += Circle(-12, -9, 3, kGold);
  s += Circle(12, -9, 3, kGold);
  s += Ellipse(0, 2, 2, 8, kInk);
  s += Line(-1, -5, -6, -14, kInk, 1);
  s += Line(1, -5, 6, -14, kInk, 1);
  return Group(s, At(x, y, scale, rotate));
}

Card Peony(int place) {
  Card c{PeonyDefs(), Face(kGround)};
  switch (place) {
    case 0:  // 牡丹に蝶: two butterflies over the peony
      c.body += Use("peony-plant", Translate(0, 14));
      c.body += Butterfly(36, 46, 1.25, -15);
      c.body += Butterfly(86, 30, 1.05, 20);
      break;
    case 1:
      c.body += Use("peony-plant", Translate(0, 10));
      c.body += Ribbon(60, 62, 4, kBlue, Poem::kNone);
      break;
    case 2:
      // the flower kept to the left, where the overlapped captured cards still show it
      c.body += Use("peony-plant", Translate(-14, -16));
      c.body += Use("peony-flower", At(96, 34, 0.7));
      c.body += Use("peony-leaf", At(86, 46, 0.9, 150));
      c.body += Use("peony-leaf", At(20, 150, 1.3, -30));
      c.body += Use("peony-leaf", At(100, 152, 1.3, 210));
      break;
    default:
      c.body += Use("peony-plant", MirrorX(kCardWidth) + " translate(0,-6)");
      c.body += Use("peony-flower", At(30, 40, 1.0));
      break;
  }
  return c;
}

// ---- 7 萩: bush clover ----

std::string CloverDefs() {
  // Long stems rise from the ground and bow over, leaved along their length with small round
  // leaves in reds, the flowers pink at the tips.
  struct Stem {
    double x0, y0, x1, y1, x2, y2, width;
  };
  const Stem stems[] = {
      {6, 162, 10, 40, 96, 26, 5}, {30, 162, 44, 78, 116, 70, 4.5}, {16, 162, 4, 96, 40, 34, 3.5}};
  std::string stem;
  std::string leaves;
  int i = 0;
  for (const Stem& st : stems) {
    auto at = [&](double t) {
      const double u = 1 - t;
      return std::pair{u * u * st.x0 + 2 * u * t * st.x1 + t * t * st.x2,
                       u * u * st.y0 + 2 * u * t * st.y1 + t * t * st.y2};
    };
    const auto mid = at(0.5);
    stem += Brush({{st.x0, st.y0, st.width},
                   {mid.first, mid.second, st.width * 0.7},
                   {st.x2, st.y2, st.width * 0.35}},
                  kInk);
    for (double t = 0.2; t <= 1.0001; t += 0.08) {
      const auto p = at(t);
      const auto q = at(std::min(1.0, t + 0.01));
      const auto o = at(std::max(0.0, t - 0.01));
      const double angle = std::atan2(q.second - o.second, q.first - o.first) * 180 / kPi;
      const double nx = -(q.second - o.second), ny = q.first - o.first;
      const double len = std::hypot(nx, ny);
      const double ox = nx / len * 4.5, oy = ny / len * 4.5;
      const char* fill = (i % 3 == 0) ? kCrimson : kRed;
      leaves += Ellipse(p.first + ox, p.second + oy, 4.4, 2.9, fill, kInk, 0.7, angle + 35);
      leaves += Ellipse(p.first - ox, p.second - oy, 4.4, 2.9, (i % 2) ? kRed : kCrimson, kInk, 0.7,
                        angle - 35);
      if (t > 0.75) leaves += Circle(p.first, p.second, 2.4, kPink, kCrimson, 0.6);
      ++i;
    }
  }
  return Define("clover-stems", stem + leaves);
}

Card Clover(int place) {
  Card c{CloverDefs(), Face(kGround)};
  switch (place) {
    case 0: {  // 萩に猪: the boar
      c.body += Use("clover-stems", MirrorX(kCardWidth) + " translate(0,-20)");
      std::string boar;
      // legs first, the far pair darker, stretched out as it charges
      boar += Path("M44,122 L28,140 L22,135 L34,118 Z", kCrimson, kInk, 1.3);
      boar += Path("M86,120 L100,136 L94,141 L78,124 Z", kCrimson, kInk, 1.3);
      boar += Path("M56,124 L50,148 L58,149 L66,124 Z", kBrown, kInk, 1.4);
      boar += Path("M76,122 L88,144 L81,148 L68,124 Z", kBrown, kInk, 1.4);
      boar += Path(
          "M20,116 Q18,94 40,88 Q66,80 88,88 Q100,92 106,100 L116,108 Q119,113 114,115 L104,116 "
          "Q96,124 84,124 Q60,132 36,128 Q20,126 20,116 Z",
          kBrown, kInk, 1.6);
      boar += Path("M34,122 Q60,128 92,120", kNone, kTan, 2.4);
      // the bristling black mane along its back
      boar += Brush({{26, 98, 5}, {46, 88, 7}, {70, 84, 6}, {92, 92, 3}}, kInk);
      for (double x : {32.0, 42.0, 52.0, 62.0, 72.0, 82.0}) {
        boar += Line(x, 92 - (x < 70 ? (x - 26) / 6 : (90 - x) / 3), x - 3,
                     84 - (x < 70 ? (x - 26) / 6 : (90 - x) / 3), kInk, 1.6);
      }
      boar += Path("M86,90 L90,78 L97,91 Z", kBrown, kInk, 1.2);
      boar += Circle(99, 99, 1.9, kInk);
      boar += Ellipse(115, 111, 2.6, 3.8, kTan, kInk, 1);
      boar += Path("M105,114 Q111,110 109,104", kNone, kWhite, 1.8);
      boar += Path("M22,108 Q12,104 14,96", kNone, kInk, 1.8);
      // charging to the left, where the overlapped captured cards still show its head
      c.body += Group(boar, "translate(6,0) " + MirrorX(kCardWidth));
      break;
    }
    case 1:
      c.body += Use("clover-stems");
      c.body += Ribbon(62, 84, -8, kRed, Poem::kNone);
      break;
    case 2:
      c.body += Use("clover-stems");
      break;
    default:
      c.body += Use("clover-stems", MirrorX(kCardWidth));
      break;
  }
  return c;
}

// ---- 8 芒: the pampas hill ----

std::string PampasDefs() {
  std::string hill = Path("M0,160 V92 Q30,58 64,62 Q100,66 120,96 V160 Z", kInk);
  // blades of grass sweeping over the hill, broad enough to stay whole at card size
  for (int i = 0; i < 6; ++i) {
    const double x = 4 + i * 21;
    hill += Path("M" + P(x, 160) + " Q" + P(x + 4, 120) + " " + P(x + 22, 90 + (i % 3) * 8), kNone,
                 kGround, 3);
  }
  for (int i = 0; i < 4; ++i) {
    const double x = 34 + i * 26;
    hill += Path("M" + P(x, 160) + " Q" + P(x - 4, 132) + " " + P(x - 20, 112 + (i % 2) * 10),
                 kNone, kGrey, 2.8);
  }
  return Define("pampas-hill", hill);
}

std::string Goose(double x, double y, double scale) {
  std::string s;
  s += Path("M-12,0 Q0,-4 12,0 Q0,3 -12,0 Z", kInk);
  s += Path("M-2,-1 Q-8,-14 -18,-16 Q-10,-6 -6,0 Z", kInk);
  s += Path("M0,-1 Q8,-12 18,-14 Q10,-4 4,0 Z", kInk);
  s += Circle(13, -1, 2.6, kInk);
  return Group(s, At(x, y, scale));
}

Card Pampas(int place) {
  Card c{PampasDefs(), Face(kGround)};
  switch (place) {
    case 0:  // 芒に月 (坊主): the full moon in the red sky
      c.body += Rect(0, 0, 120, 110, kRed);
      c.body += Circle(60, 50, 32, kGround, kInk, 1.2);
      c.body += Use("pampas-hill", Translate(0, 18));
      break;
    case 1:  // 芒に雁: geese across the evening sky
      c.body += Rect(0, 0, 120, 110, kGold);
      c.body += Sky(kRed, 20, 28);
      c.body += Goose(34, 48, 1.15);
      c.body += Goose(70, 60, 1.1);
      c.body += Goose(94, 40, 1.0);
      c.body += Use("pampas-hill", Translate(0, 24));
      break;
    case 2:
      c.body += Sky(kRed, 22, 14);
      c.body += Use("pampas-hill");
      break;
    default:
      c.body += Sky(kRed, 14, 26);
      c.body += Use("pampas-hill", MirrorX(kCardWidth) + " translate(0,-14)");
      break;
  }
  return c;
}

// ---- 9 菊: chrysanthemum ----

std::string ChrysanthemumFlower(const char* petal, const char* edge, const char* heart) {
  std::string s;
  for (int i = 0; i < 14; ++i) {
    const double a = i * 360.0 / 14;
    s += Group(Ellipse(0, -8, 2.6, 6.5, petal, edge, 0.9), "rotate(" + Num(a) + ")");
  }
  s += Circle(0, 0, 4.5, heart, edge, 0.9);
  return s;
}

std::string ChrysanthemumDefs() {
  std::string leaf =
      Path("M0,0 Q-4,-8 2,-14 Q6,-10 10,-14 Q14,-8 10,-2 Q12,4 6,6 Q2,6 0,0 Z", kGreen, kPine, 1.1);
  std::string plant;
  plant += Line(30, 160, 36, 60, kPine, 2.2);
  plant += Line(86, 160, 84, 46, kPine, 2.2);
  plant += Line(60, 160, 58, 96, kPine, 2.2);
  plant += Use("kiku-leaf", At(34, 120, 1.5, -30));
  plant += Use("kiku-leaf", At(38, 92, 1.3, 40));
  plant += Use("kiku-leaf", At(84, 110, 1.5, 20));
  plant += Use("kiku-leaf", At(86, 80, 1.3, -60));
  plant += Use("kiku-leaf", At(58, 134, 1.4, 0));
  plant += Use("kiku-gold", At(36, 56, 1.3));
  plant += Use("kiku-red", At(84, 42, 1.25));
  plant += Use("kiku-gold", At(58, 92, 1.05));
  return Define("kiku-gold", ChrysanthemumFlower(kGold, kOrange, kOrange)) +
         Define("kiku-red", ChrysanthemumFlower(kRed, kCrimson, kGold)) +
         Define("kiku-leaf", leaf) + Define("kiku-plant", plant);
}

Card Chrysanthemum(int place) {
  Card c{ChrysanthemumDefs(), Face(kGround)};
  switch (place) {
    case 0: {  // 菊に盃: the sake cup with 寿
      c.body += Use("kiku-plant", Translate(0, -26));
      std::string cup;
      cup += Path("M40,140 L80,140 L72,124 L48,124 Z", kRed, kInk, 1.6);
      cup += Path("M18,92 Q60,102 102,92 Q98,124 60,128 Q22,124 18,92 Z", kRed, kInk, 1.8);
      cup += Ellipse(60, 92, 42, 9, kCrimson, kInk, 1.8);
      cup += Ellipse(60, 93, 36, 6, kGold);
      // 寿 in gold on the cup, in strokes of our own
      cup += Line(50, 104, 70, 104, kGold, 2.4);
      cup += Line(47, 109, 73, 109, kGold, 2.4);
      cup += Line(52, 114, 68, 114, kGold, 2.2);
      cup += Line(60, 100, 60, 122, kGold, 2.4);
      cup += Path("M66,112 Q70,118 66,122", kNone, kGold, 2);
      cup += Circle(54, 119, 1.4, kGold);
      c.body += cup;
      break;
    }
    case 1:
      c.body += Use("kiku-plant");
      c.body += Ribbon(60, 76, 6, kBlue, Poem::kNone);
      break;
    case 2:
      c.body += Use("kiku-plant");
      break;
    default:
      c.body += Use("kiku-plant", MirrorX(kCardWidth));
      c.body += Use("kiku-red", At(30, 128, 1.1));
      break;
  }
  return c;
}

// ---- 10 紅葉: maple ----

std::string MapleLeaf(const char* fill, const char* edge) {
  std::string d;
  const int lobes = 7;
  for (int i = 0; i < lobes; ++i) {
    // the lobes fan over the top, the bottom lobes shorter, like a real maple leaf
    const double a = kPi / 2 + (i - 3) * (2 * kPi / 8.5);
    const double len = 12 - std::abs(i - 3) * 1.6;
    const double ai = a + kPi / 8.5;
    const double tipX = std::cos(a) * len, tipY = -std::sin(a) * len;
    const double inX = std::cos(ai) * 4, inY = -std::sin(ai) * 4;
    d += (i == 0 ? "M" : " L") + P(tipX, tipY) + " L" + P(inX, inY);
  }
  d += " Z";
  std::string s = Path(d, fill, edge, 1);
  s += Line(0, 0, 0, 8, edge, 1.2);
  return s;
}

std::string MapleDefs() {
  std::string tree;
  tree += Brush({{0, 40, 7}, {30, 48, 6}, {64, 40, 5}, {92, 52, 4}, {120, 46, 3}}, kBrown);
  tree += Brush({{40, 46, 4}, {56, 80, 3.5}, {48, 110, 2.5}}, kBrown);
  tree += Brush({{86, 50, 3.5}, {100, 90, 3}, {92, 120, 2}}, kBrown);
  const double leaves[][4] = {{12, 34, 1.2, 0},   {28, 56, 1.1, 1},  {48, 30, 1.3, 2},
                              {66, 52, 1.2, 0},   {84, 34, 1.2, 1},  {106, 40, 1.3, 0},
                              {60, 84, 1.2, 1},   {44, 104, 1.2, 0}, {98, 86, 1.2, 2},
                              {88, 118, 1.15, 0}, {16, 78, 1.0, 2},  {112, 66, 1.0, 1}};
  const char* ids[] = {"maple-red", "maple-orange", "maple-crimson"};
  for (const auto& l : leaves) {
    tree += Use(ids[static_cast<int>(l[3])], At(l[0], l[1], l[2], (l[0] - 60) / 2));
  }
  return Define("maple-red", MapleLeaf(kRed, kCrimson)) +
         Define("maple-orange", MapleLeaf(kOrange, kCrimson)) +
         Define("maple-crimson", MapleLeaf(kCrimson, kInk)) + Define("maple-tree", tree);
}

Card Maple(int place) {
  Card c{MapleDefs(), Face(kGround)};
  switch (place) {
    case 0: {  // 紅葉に鹿: the deer looking back
      c.body += Use("maple-tree", Translate(0, -18));
      std::string deer;
      deer += Path("M30,108 Q36,94 66,96 Q88,96 92,106 Q94,122 80,124 L44,124 Q30,122 30,108 Z",
                   kBrown, kInk, 1.6);
      deer += Path("M36,104 Q60,100 86,106", kNone, kTan, 2);
      for (double x : {40.0, 50.0, 62.0, 74.0}) deer += Circle(x + 2, 112, 1.6, kGround);
      deer +=
          Path("M40,122 L38,150 M48,122 L50,150 M76,122 L74,150 M84,120 L88,148", kNone, kInk, 2.6);
      // the neck turned back over the shoulder
      deer += Path("M84,104 Q90,84 80,72 L72,76 Q80,88 76,102 Z", kBrown, kInk, 1.4);
      deer += Path("M82,72 Q72,62 64,70 Q66,78 76,78 Z", kBrown, kInk, 1.4);
      deer += Circle(72, 70, 1.4, kInk);
      deer += Path("M80,68 Q82,56 76,46 M80,60 Q86,54 88,48 M78,52 Q70,48 68,42", kNone, kInk, 1.8);
      deer += Path("M30,104 Q24,100 26,94", kNone, kBrown, 3);
      c.body += Group(deer, MirrorX(kCardWidth));
      break;
    }
    case 1:
      c.body += Use("maple-tree");
      c.body += Ribbon(58, 96, -6, kBlue, Poem::kNone);
      break;
    case 2:
      c.body += Use("maple-tree");
      c.body += Use("maple-red", At(30, 136, 1.2, -20));
      break;
    default:
      c.body += Use("maple-tree", MirrorX(kCardWidth) + " translate(0,20)");
      c.body += Use("maple-orange", At(28, 24, 1.1, 20));
      break;
  }
  return c;
}

// ---- 11 柳: willow ----

std::string WillowDefs() {
  std::string strands;
  const double tops[][3] = {{10, 58, 4},   {30, 110, -6}, {54, 70, 6},
                            {78, 120, -4}, {98, 84, 6},   {112, 140, -6}};
  for (const auto& t : tops) {
    const double x = t[0], len = t[1], sway = t[2];
    strands += Path("M" + P(x, 0) + " Q" + P(x + sway * 2, len / 2) + " " + P(x + sway, len), kNone,
                    kPine, 2);
    for (double y = 12; y < len; y += 11) {
      const double px = x + sway * 2 * (y / len) * (1 - y / len) * 2 + sway * (y / len) * (y / len);
      strands += Ellipse(px - 3, y, 1.6, 4.5, kGreen, kNone, 0, 30);
      strands += Ellipse(px + 3, y + 5, 1.6, 4.5, kGreen, kNone, 0, -30);
    }
  }
  return Define("willow-strands", strands);
}

Card Willow(int place) {
  Card c{WillowDefs(), Face(kGround)};
  switch (place) {
    case 0: {  // 柳に小野道風: the rain man with umbrella and frog
      c.body += Rect(0, 0, 120, 160, kGrey);
      for (int i = 0; i < 9; ++i) {
        const double x = 6 + i * 14;
        c.body += Line(x, 4, x - 10, 150, kSky, 1.2);
      }
      c.body += Use("willow-strands", Translate(0, 0));
      c.body += Path("M2,138 Q30,128 60,138 Q90,148 118,136 V158 H2 Z", kBlue);
      c.body += Path("M10,146 Q30,140 50,146 M66,148 Q86,142 106,148", kNone, kSky, 1.6);
      // the man walking with his umbrella, on the left where the captured cards show him
      std::string man;
      man += Path("M58,74 Q68,70 82,72 Q90,104 96,136 Q76,142 56,136 Q56,104 58,74 Z", kRed, kInk,
                  1.6);
      man += Path("M60,96 Q74,100 90,96", kNone, kCrimson, 2);
      man += Circle(70, 64, 7, kGround, kInk, 1.2);
      man += Path("M62,58 Q70,50 80,58 Z", kInk);
      man += Path("M20,50 Q44,20 76,28 Q52,44 20,50 Z", kGold, kInk, 1.6);
      man += Line(48, 34, 64, 78, kInk, 1.8);
      man += Path("M28,46 L48,34 M40,30 L48,34 M60,30 L48,34", kNone, kInk, 1.1);
      man += Path("M66,136 L62,146 M86,138 L90,146", kNone, kInk, 2);
      // the frog leaping at the willow
      man += Ellipse(24, 122, 9, 6, kGreen, kInk, 1.2, -30);
      man += Path("M18,128 L10,136 M30,124 L36,134 M18,116 L12,108", kNone, kGreen, 2.4);
      man += Circle(29, 117, 1.4, kInk);
      c.body += Group(man, MirrorX(kCardWidth));
      break;
    }
    case 1: {  // 柳に燕: the swallow
      c.body += Use("willow-strands");
      c.body += Path("M2,140 Q30,132 60,142 Q90,150 118,140 V158 H2 Z", kSky);
      std::string bird;
      bird += Path("M32,96 Q60,82 86,90 Q64,102 32,96 Z", kInk);
      bird += Path("M54,90 Q64,62 96,54 Q82,76 70,92 Z", kInk);
      bird += Path("M50,96 Q40,118 22,126 Q32,108 42,96 Z", kInk);
      bird += Path("M34,96 L12,104 M34,96 L16,92", kNone, kInk, 2);
      bird += Path("M46,94 Q62,98 80,92", kNone, kWhite, 1.8);
      bird += Circle(84, 89, 4.5, kInk);
      bird += Circle(87, 91, 2.4, kRed);
      c.body += Group(bird, MirrorX(kCardWidth) + " translate(0,14)");
      break;
    }
    case 2:
      c.body += Use("willow-strands");
      c.body += Ribbon(62, 88, -6, kRed, Poem::kNone);
      break;
    default: {  // 柳に雷: the thunder drums and lightning
      c.body += Rect(0, 0, 120, 160, kInk);
      c.body += Path("M0,30 Q30,20 60,34 Q90,48 120,34 V76 Q90,92 60,78 Q30,64 0,74 Z", kRed);
      for (double x : {18.0, 52.0, 86.0}) {
        c.body += Circle(x + 4, 54, 9, kCrimson, kGold, 1.6);
        c.body += Circle(x + 4, 54, 3, kGold);
      }
      c.body += Path("M70,80 L58,110 L72,106 L56,150", kNone, kGold, 3.4);
      c.body += Path("M34,84 L26,104 L36,102 L28,124", kNone, kGold, 2.6);
      c.body += Path("M100,2 Q96,40 106,80 M108,2 Q104,30 114,70", kNone, kGreen, 2);
      c.body += Path("M2,100 Q20,108 24,158", kNone, kGreen, 2);
      break;
    }
  }
  return c;
}

// ---- 12 桐: paulownia ----

std::string PaulowniaDefs() {
  std::string leaf =
      Path("M0,0 Q-20,-4 -22,-24 Q-12,-34 0,-40 Q12,-34 22,-24 Q20,-4 0,0 Z", kPine, kInk, 1.4);
  leaf += Path("M0,-2 L0,-34 M0,-14 L-14,-26 M0,-14 L14,-26", kNone, kGreen, 1.4);
  std::string spike;
  spike += Line(0, 0, 0, -36, kPine, 2);
  const double florets[][2] = {{0, -38}, {-4, -32}, {4, -32},  {-6, -25}, {0, -26},
                               {6, -25}, {-8, -18}, {-2, -18}, {4, -18},  {9, -17}};
  for (const auto& f : florets) spike += Circle(f[0], f[1], 3.2, kPurple, kInk, 0.9);
  std::string plant;
  plant += Use("kiri-spike", At(60, 96, 1.45));
  plant += Use("kiri-spike", At(30, 104, 1.2, -14));
  plant += Use("kiri-spike", At(90, 104, 1.2, 14));
  plant += Use("kiri-leaf", At(30, 150, 1.2, -35));
  plant += Use("kiri-leaf", At(90, 150, 1.2, 35));
  plant += Use("kiri-leaf", At(60, 158, 1.35));
  return Define("kiri-leaf", leaf) + Define("kiri-spike", spike) + Define("kiri-plant", plant);
}

Card Paulownia(int place) {
  Card c{PaulowniaDefs(), Face(kGround)};
  switch (place) {
    case 0: {  // 桐に鳳凰: the phoenix
      c.body += Rect(0, 0, 120, 160, kGold);
      c.body += Use("kiri-leaf", At(22, 160, 1.3, -30));
      c.body += Use("kiri-leaf", At(98, 160, 1.3, 30));
      std::string bird;
      // the tail: long feathers in green, blue and red fanned out behind
      bird += Path("M56,96 Q30,118 10,150 Q34,132 60,104 Z", kGreen, kInk, 1.2);
      bird += Path("M60,100 Q52,130 44,158 Q64,130 66,104 Z", kBlue, kInk, 1.2);
      bird += Path("M64,100 Q82,126 100,150 Q90,120 70,98 Z", kRed, kInk, 1.2);
      bird += Path("M52,94 Q20,104 4,128 Q30,116 56,102 Z", kPurple, kInk, 1.2);
      // the wings spread high
      bird += Path("M54,72 Q20,50 8,20 Q36,32 62,64 Z", kRed, kInk, 1.4);
      bird += Path("M62,70 Q90,40 112,30 Q100,62 68,80 Z", kOrange, kInk, 1.4);
      bird += Path("M14,28 Q36,44 56,66 M104,40 Q86,58 66,74", kNone, kGreen, 1.6);
      bird += Ellipse(60, 84, 12, 18, kOrange, kInk, 1.6, 10);
      bird += Path("M54,72 Q50,56 60,44 Q66,52 64,70 Z", kRed, kInk, 1.2);
      bird += Circle(61, 42, 6, kRed, kInk, 1.2);
      bird += Path("M62,36 Q68,26 78,26 M60,36 Q60,26 66,20", kNone, kGreen, 1.6);
      bird += Path("M66,42 L74,46 L66,46 Z", kGold, kInk, 0.8);
      bird += Circle(62, 41, 1.4, kInk);
      c.body += bird;
      break;
    }
    case 1:  // the one with the coloured band
      c.body += Use("kiri-plant", Translate(0, -34));
      c.body += Rect(2, 126, 116, 30, kGold, kInk, 1.2);
      // the maker's seal and name in the band
      c.body += Rect(30, 131, 16, 20, kRed, kInk, 1.2);
      c.body += Path("M34,136 H42 M38,135 V147 M34,141 H42 M34,147 H42", kNone, kGround, 1.4);
      c.body += Brush({{56, 134, 2.6}, {60, 138, 2.2}, {56, 146, 1.6}}, kInk);
      c.body += Brush({{64, 134, 2.4}, {66, 148, 2}}, kInk);
      c.body += Brush({{72, 136, 2.4}, {82, 135, 2}, {76, 148, 1.6}}, kInk);
      c.body += Brush({{88, 134, 2.4}, {90, 142, 2.2}, {86, 149, 1.6}}, kInk);
      break;
    case 2:
      c.body += Use("kiri-plant");
      c.body += Use("kiri-spike", At(60, 44, 1.0));
      break;
    default:
      c.body += Use("kiri-plant", Translate(0, 0));
      c.body += Use("kiri-leaf", At(18, 60, 1.0, -60));
      c.body += Use("kiri-leaf", At(102, 56, 1.0, 60));
      break;
  }
  return c;
}

}  // namespace

std::string CardSvg(int fudaNo) {
  const int place = fudaNo % 4;
  switch (fudaNo / 4) {
    case 0:
      return Finish(Pine(place));
    case 1:
      return Finish(Plum(place));
    case 2:
      return Finish(Cherry(place));
    case 3:
      return Finish(Wisteria(place));
    case 4:
      return Finish(Iris(place));
    case 5:
      return Finish(Peony(place));
    case 6:
      return Finish(Clover(place));
    case 7:
      return Finish(Pampas(place));
    case 8:
      return Finish(Chrysanthemum(place));
    case 9:
      return Finish(Maple(place));
    case 10:
      return Finish(Willow(place));
    default:
      return Finish(Paulownia(place));
  }
}

std::string DealerMarkSvg() {
  // 親 in eleven strokes of the brush: 立 over 木 on the left, 見 on the right.
  const std::vector<std::vector<BrushPoint>> strokes = {
      {{16, 3, 4}, {18.5, 8.5, 6.5}},
      {{6, 12.5, 4.5}, {16, 11.5, 5}, {27, 10.5, 4}},
      {{10, 15, 3.5}, {12.5, 20.5, 5.5}},
      {{23.5, 15, 4.5}, {20.5, 20.5, 4.5}},
      {{4, 24.5, 4.5}, {16, 23.5, 5.5}, {29, 22.5, 4}},
      {{6, 33, 4.5}, {17, 32, 5}, {28, 31, 4}},
      {{16.5, 25, 6}, {17, 44, 5.5}, {16.5, 61, 5}, {13, 58, 2.5}},
      {{15.5, 36, 4.5}, {10, 44, 4}, {3.5, 50, 2}},
      {{18, 38, 4}, {24, 43.5, 5}, {29, 46.5, 3}},
      {{35.5, 5, 5.5}, {35.5, 22, 4.5}, {35.5, 41, 4.5}},
      {{36, 5, 4.5}, {51, 4, 5}, {54, 6.5, 6}, {53.5, 22, 4.5}, {53, 40, 4.5}},
      {{37.5, 16, 3.5}, {51.5, 15, 3.5}},
      {{37.5, 27, 3.5}, {51.5, 26, 3.5}},
      {{36.5, 39.5, 4}, {52.5, 38.5, 4}},
      {{41.5, 41, 5.5}, {39.5, 50, 4.5}, {34.5, 57, 3.5}, {28, 62, 1.5}},
      {{48.5, 41, 5.5}, {48.5, 54, 5}, {50.5, 60, 4.5}, {57.5, 60.5, 4}, {60, 55, 3}},
  };
  std::string ink;
  for (const auto& s : strokes) ink += Brush(s, "#000000");
  // The table shows the mark clipped to 30 x 32 pixels: the glyph keeps to that part, with a
  // margin of paper around it.
  return Document(kMarkWidth, kMarkHeight, "",
                  Rect(0, 0, kMarkWidth, kMarkHeight, kWhite) +
                      Group(ink, "translate(1.2,1) scale(0.94,0.96)"));
}

std::string IconSvg() {
  // The varied tit's own colours; the icon is not limited to the deck's palette.
  const char* chestnut = "#c2602c";
  const char* orange = "#e8923e";
  const char* slate = "#6e7f98";
  const char* darkSlate = "#4a5870";
  const char* cream = "#f5e8c4";
  const char* black = "#161616";
  std::string s;
  s += Circle(128, 128, 122, "#fde9cf", "#7c4a22", 6);
  // the branch it sits on
  s += Brush({{12, 206, 16}, {80, 196, 18}, {160, 202, 16}, {244, 186, 12}}, "#7c4a22");
  s += Brush({{170, 200, 8}, {206, 224, 6}, {222, 236, 4}}, "#7c4a22");
  // tail, body, wing
  s += Path("M176,150 Q220,168 244,200 Q214,196 170,176 Z", darkSlate, black, 4);
  s += Ellipse(132, 150, 70, 54, orange, black, 5, -18);
  s += Path("M80,160 Q118,200 176,174 Q150,206 104,196 Z", chestnut);
  s += Path("M122,110 Q176,92 206,150 Q180,176 140,160 Q118,140 122,110 Z", slate, black, 5);
  s += Path("M148,124 Q176,136 196,156 M140,140 Q164,152 182,166", kNone, darkSlate, 5);
  // head: black cap and bib, cream forehead and cheek, chestnut nape; drawn large so the black
  // and cream still read on the smallest icons
  std::string head;
  head += Circle(92, 96, 46, black);
  head += Path("M52,86 Q56,60 82,56 Q72,72 70,90 Q60,93 52,86 Z", cream);
  head += Path("M64,104 Q86,96 110,102 Q116,114 104,120 Q86,124 70,118 Q62,112 64,104 Z", cream);
  head += Path("M120,72 Q136,80 134,104 Q126,96 114,90 Z", chestnut);
  head += Circle(84, 84, 8, "#ffffff");
  head += Circle(84, 84, 5.5, black);
  head += Circle(82, 82, 1.8, "#ffffff");
  head += Path("M48,90 L26,98 L48,102 Z", "#3a3a3a", black, 2);
  s += Group(head, "translate(92,100) scale(1.2) translate(-92,-100)");
  // feet gripping the branch
  s += Path("M118,186 L112,202 M134,188 L136,204", kNone, "#5a5a5a", 6);
  return Document(kIconSize, kIconSize, "", s);
}

}  // namespace yamagara::art
