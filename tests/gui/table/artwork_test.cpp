// The pictures the game carries: the two card sheets, the dealer mark and the window icons, as
// the windows load them from the resources.
#include <QImage>
#include <QSet>
#include <QTest>
#include <cstdlib>
#include <vector>

namespace {

constexpr int kCardW = 60;
constexpr int kCardH = 80;

QImage Load(const QString& path) {
  QImage image(path);
  return image.convertToFormat(QImage::Format_ARGB32);
}

// Card n sits in column n / 4 (its month) and row n mod 4 (its place in the month).
QImage CardOf(const QImage& sheet, int n, int scale) {
  return sheet.copy((n / 4) * kCardW * scale, (n % 4) * kCardH * scale, kCardW * scale,
                    kCardH * scale);
}

QSet<QRgb> ColoursOf(const QImage& image) {
  QSet<QRgb> colours;
  for (int y = 0; y < image.height(); ++y) {
    const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
    for (int x = 0; x < image.width(); ++x) colours.insert(line[x]);
  }
  return colours;
}

int Distance(QRgb a, QRgb b) {
  return std::abs(qRed(a) - qRed(b)) + std::abs(qGreen(a) - qGreen(b)) +
         std::abs(qBlue(a) - qBlue(b));
}

// How many pixels of two same-sized images differ visibly.
int DifferingPixels(const QImage& a, const QImage& b) {
  int count = 0;
  for (int y = 0; y < a.height(); ++y) {
    for (int x = 0; x < a.width(); ++x) {
      if (Distance(a.pixel(x, y), b.pixel(x, y)) > 60) ++count;
    }
  }
  return count;
}

// The mean colour distance of two same-sized images.
double MeanDistance(const QImage& a, const QImage& b) {
  double sum = 0;
  for (int y = 0; y < a.height(); ++y) {
    for (int x = 0; x < a.width(); ++x) sum += Distance(a.pixel(x, y), b.pixel(x, y));
  }
  return sum / (a.width() * a.height());
}

double Luminance(QRgb c) { return 0.299 * qRed(c) + 0.587 * qGreen(c) + 0.114 * qBlue(c); }

}  // namespace

class ArtworkTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() {
    // The pictures live in the static window library; name them so the linker keeps them.
    Q_INIT_RESOURCE(yamagara);
    sheet_ = Load(":/cards.png");
    sharp_ = Load(":/cards@2x.png");
  }

  void picturesHaveTheirSizes_data() {
    QTest::addColumn<QString>("path");
    QTest::addColumn<QSize>("size");
    QTest::newRow("sheet") << ":/cards.png" << QSize(720, 320);
    QTest::newRow("sharp sheet") << ":/cards@2x.png" << QSize(1440, 640);
    QTest::newRow("dealer mark") << ":/oyamark.png" << QSize(31, 33);
    QTest::newRow("icon") << ":/icons/yamagara.png" << QSize(256, 256);
    for (int size : {16, 24, 32, 48, 64, 128, 256}) {
      const QString path = QStringLiteral(":/icons/yamagara-%1.png").arg(size);
      QTest::newRow(qPrintable(path)) << path << QSize(size, size);
    }
  }
  void picturesHaveTheirSizes() {
    QFETCH(QString, path);
    QFETCH(QSize, size);
    const QImage image(path);
    QVERIFY2(!image.isNull(), qPrintable(path + " does not load"));
    QCOMPARE(image.size(), size);
  }

  void bothSheetsShareOneSixteenColourPalette() {
    const QSet<QRgb> plain = ColoursOf(sheet_);
    const QSet<QRgb> sharp = ColoursOf(sharp_);
    QVERIFY2(plain.size() <= 16, qPrintable(QString::number(plain.size()) + " colours"));
    QVERIFY2(sharp.size() <= 16, qPrintable(QString::number(sharp.size()) + " colours"));
    QVERIFY2((plain | sharp).size() <= 16, "the two sheets use different palettes");
    // A deck of sixteen colours that came out in three would be a broken quantisation.
    QVERIFY(plain.size() >= 12);
  }

  void everyCardHasADrawing_data() {
    QTest::addColumn<int>("scale");
    QTest::newRow("sheet") << 1;
    QTest::newRow("sharp sheet") << 2;
  }
  void everyCardHasADrawing() {
    QFETCH(int, scale);
    const QImage& sheet = scale == 1 ? sheet_ : sharp_;
    for (int n = 0; n < 48; ++n) {
      // Inside the card's dark edge.
      const QImage face =
          CardOf(sheet, n, scale)
              .copy(2 * scale, 2 * scale, (kCardW - 4) * scale, (kCardH - 4) * scale);
      QHash<QRgb, int> counts;
      for (int y = 0; y < face.height(); ++y) {
        for (int x = 0; x < face.width(); ++x) ++counts[face.pixel(x, y)];
      }
      int most = 0;
      for (int c : counts) most = std::max(most, c);
      const double share = static_cast<double>(most) / (face.width() * face.height());
      QVERIFY2(counts.size() >= 4, qPrintable(QStringLiteral("card %1 is nearly flat").arg(n)));
      QVERIFY2(share < 0.85,
               qPrintable(
                   QStringLiteral("card %1 is %2% one colour").arg(n).arg(share * 100, 0, 'f', 0)));
    }
  }

  void everyCardHasItsDarkEdge() {
    for (int n = 0; n < 48; ++n) {
      const QImage card = CardOf(sheet_, n, 1);
      for (const QPoint p : {QPoint(0, 0), QPoint(30, 0), QPoint(59, 40), QPoint(30, 79),
                             QPoint(0, 40), QPoint(59, 79)}) {
        QVERIFY2(
            Luminance(card.pixel(p)) < 60,
            qPrintable(
                QStringLiteral("card %1 has no dark edge at %2,%3").arg(n).arg(p.x()).arg(p.y())));
      }
    }
  }

  void cardsArePairwiseDifferent_data() {
    QTest::addColumn<QSize>("shown");
    QTest::newRow("on the field, 60 x 80") << QSize(kCardW, kCardH);
    QTest::newRow("in the captured panels, 57 x 76") << QSize(57, 76);
  }
  void cardsArePairwiseDifferent() {
    QFETCH(QSize, shown);
    std::vector<QImage> cards;
    for (int n = 0; n < 48; ++n) {
      cards.push_back(
          CardOf(sheet_, n, 1).scaled(shown, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    }
    // Two cards a player must tell apart differ in a good number of pixels, not in a speck.
    const int enough = shown.width() * shown.height() / 50;
    for (int a = 0; a < 48; ++a) {
      for (int b = a + 1; b < 48; ++b) {
        const int differing = DifferingPixels(cards[a], cards[b]);
        QVERIFY2(differing >= enough, qPrintable(QStringLiteral("cards %1 and %2 differ in %3 "
                                                                "pixels only")
                                                     .arg(a)
                                                     .arg(b)
                                                     .arg(differing)));
      }
    }
  }

  void overlappedCapturedCardsStayApart_data() {
    // The captured panel lays each pile's cards over one another: a card shows only its left
    // part (30, 40 or 24 pixels of its 57) and, in the upper two rows, its top 61 pixels. What
    // shows must still tell apart every two cards of one row, except two chaff of one month,
    // which count the same.
    QTest::addColumn<std::vector<int>>("cards");
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    QTest::newRow("20- and 10-point row")
        << std::vector<int>{0, 8, 28, 40, 44, 4, 12, 16, 20, 24, 29, 32, 36, 41} << 30 << 61;
    QTest::newRow("ribbon row") << std::vector<int>{1, 5, 9, 13, 17, 21, 25, 33, 37, 42} << 40
                                << 61;
    QTest::newRow("chaff row") << std::vector<int>{2,  3,  6,  7,  10, 11, 14, 15, 18, 19, 22, 23,
                                                   26, 27, 30, 31, 34, 35, 38, 39, 43, 45, 46, 47}
                               << 24 << 76;
  }
  void overlappedCapturedCardsStayApart() {
    QFETCH(std::vector<int>, cards);
    QFETCH(int, width);
    QFETCH(int, height);
    auto shown = [&](int n) {
      return CardOf(sheet_, n, 1)
          .scaled(57, 76, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
          .copy(0, 0, width, height);
    };
    const int enough = width * height / 50;
    for (std::size_t i = 0; i < cards.size(); ++i) {
      for (std::size_t j = i + 1; j < cards.size(); ++j) {
        const int a = cards[i], b = cards[j];
        if (a / 4 == b / 4 && width == 24) continue;
        const int differing = DifferingPixels(shown(a), shown(b));
        QVERIFY2(differing >= enough,
                 qPrintable(QStringLiteral("overlapped, cards %1 and %2 differ in %3 pixels only")
                                .arg(a)
                                .arg(b)
                                .arg(differing)));
      }
    }
  }

  void sharpSheetShowsTheSameCardsInTheSamePlaces() {
    // Drawn back into a 60 x 80 place, each sharp card must look most like its own plain card:
    // a sheet drawn in another order would show the wrong cards on screens that use it.
    std::vector<QImage> plain;
    for (int n = 0; n < 48; ++n) plain.push_back(CardOf(sheet_, n, 1));
    for (int n = 0; n < 48; ++n) {
      const QImage shrunk =
          CardOf(sharp_, n, 2)
              .scaled(kCardW, kCardH, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
      int closest = -1;
      double best = 1e9;
      for (int m = 0; m < 48; ++m) {
        const double d = MeanDistance(shrunk, plain[m]);
        if (d < best) {
          best = d;
          closest = m;
        }
      }
      QVERIFY2(closest == n,
               qPrintable(QStringLiteral("sharp card %1 looks like card %2").arg(n).arg(closest)));
    }
  }

  void dealerMarkIsDarkInkOnWhite() {
    const QImage mark = Load(":/oyamark.png");
    // The mark is shown clipped to 30 x 32, so its white paper frames the glyph there too.
    for (const QPoint p : {QPoint(0, 0), QPoint(29, 0), QPoint(0, 31), QPoint(29, 31)}) {
      QVERIFY2(Luminance(mark.pixel(p)) > 230, "the corners are not white paper");
    }
    int ink = 0;
    int grey = 0;
    for (int y = 0; y < 32; ++y) {
      for (int x = 0; x < 30; ++x) {
        const QRgb c = mark.pixel(x, y);
        if (Luminance(c) < 80) ++ink;
        if (qRed(c) != qGreen(c) || qGreen(c) != qBlue(c)) ++grey;
      }
    }
    QCOMPARE(grey, 0);  // ink and paper only, no colour
    // Nothing of the glyph may lie in the column and row that the clipping cuts away.
    for (int y = 0; y < 33; ++y) QVERIFY2(Luminance(mark.pixel(30, y)) > 200, "ink in column 30");
    for (int x = 0; x < 31; ++x) QVERIFY2(Luminance(mark.pixel(x, 32)) > 200, "ink in row 32");
    const double share = ink / (30.0 * 32.0);
    QVERIFY2(share > 0.15 && share < 0.6,
             qPrintable(QStringLiteral("ink covers %1% of the mark").arg(share * 100)));
  }

  void iconsShowTheBirdOnAClearGround_data() {
    QTest::addColumn<int>("size");
    for (int size : {16, 24, 32, 48, 64, 128, 256}) {
      QTest::newRow(qPrintable(QString::number(size))) << size;
    }
  }
  void iconsShowTheBirdOnAClearGround() {
    QFETCH(int, size);
    const QImage icon = Load(QStringLiteral(":/icons/yamagara-%1.png").arg(size));
    QCOMPARE(qAlpha(icon.pixel(0, 0)), 0);
    QCOMPARE(qAlpha(icon.pixel(size - 1, size - 1)), 0);
    QCOMPARE(qAlpha(icon.pixel(size / 2, size / 2)), 255);
    // The tit's chestnut-orange belly and its black cap must both survive the smallest size.
    int orange = 0;
    int black = 0;
    for (int y = 0; y < size; ++y) {
      for (int x = 0; x < size; ++x) {
        const QRgb c = icon.pixel(x, y);
        if (qAlpha(c) < 255) continue;
        if (qRed(c) > 170 && qGreen(c) > 70 && qGreen(c) < 160 && qBlue(c) < 100) ++orange;
        if (Luminance(c) < 50) ++black;
      }
    }
    QVERIFY2(orange * 25 > size * size, qPrintable(QStringLiteral("%1 orange pixels").arg(orange)));
    QVERIFY2(black * 30 > size * size, qPrintable(QStringLiteral("%1 black pixels").arg(black)));
  }

  void iconOfTheWindowIsTheLargestSize() {
    QCOMPARE(Load(":/icons/yamagara.png"), Load(":/icons/yamagara-256.png"));
  }

 private:
  QImage sheet_;
  QImage sharp_;
};

QTEST_MAIN(ArtworkTest)
#include "artwork_test.moc"
