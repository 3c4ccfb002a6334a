#include "windows/table/table_panels.h"

#include <QAction>
#include <QEvent>
#include <QGuiApplication>
#include <QPainter>
#include <QScreen>
#include <algorithm>
#include <cmath>

#include "model/card_names.h"
#include "model/players.h"
#include "scoring/card_points.h"
#include "windows/shared/game_language.h"
#include "windows/shared/game_settings.h"
#include "windows/shared/window_layout.h"
#include "windows/shared/window_support.h"
#include "windows/table/card_sheet.h"
#include "windows/table/table_widget.h"

namespace yamagara {

namespace {

// The popup's plan in designed pixels: a title line, then a row for each group, its caption on
// the left and its cards from kCardsLeft on, kStep apart, wrapped after a line's worth.
constexpr int kMargin = 8;
constexpr int kTitleHeight = 24;
constexpr int kCaptionWidth = 96;
constexpr int kCardsLeft = kMargin + kCaptionWidth;
constexpr int kStep = kFudaWidth + 5;
constexpr int kLineHeight = kFudaHeight + 6;
constexpr int kEmptyGroupHeight = 22;
constexpr int kMostPerLine = 12;

// 光・タネ・短冊・カス: each pile with its name.
struct Group {
  const char* Name;
  std::vector<FudaNo> Cards;
};

std::array<Group, 4> GroupsOf(const PlayerRecord& r) {
  auto held = [](const auto& pile) {
    std::vector<FudaNo> cards;
    for (FudaNo card : pile)
      if (card != kNoFuda) cards.push_back(card);
    return cards;
  };
  return {Group{QT_TRANSLATE_NOOP("CapturedPopup", "光"), held(r.Hikari)},
          Group{QT_TRANSLATE_NOOP("CapturedPopup", "タネ"), held(r.Tane)},
          Group{QT_TRANSLATE_NOOP("CapturedPopup", "短冊"), held(r.Tanzaku)},
          Group{QT_TRANSLATE_NOOP("CapturedPopup", "カス"), held(r.Kasu)}};
}

int PointsOf(const std::vector<FudaNo>& cards) {
  int points = 0;
  for (FudaNo card : cards) points += FudaScore(card);
  return points;
}

QString GroupCaption(const Group& g) {
  return QCoreApplication::translate("CapturedPopup", "%1 %2枚 %3点")
      .arg(QCoreApplication::translate("CapturedPopup", g.Name))
      .arg(g.Cards.size())
      .arg(PointsOf(g.Cards));
}

QString PlayerCaption(int player) { return QString::fromStdString(SaidPlayerName(player)); }

int TotalOf(const PlayerRecord& r) {
  int total = 0;
  for (const Group& g : GroupsOf(r)) total += PointsOf(g.Cards);
  return total;
}

QString Title(int player, const PlayerRecord& r) {
  return QCoreApplication::translate("CapturedPopup", "%1の取り札 %2点")
      .arg(PlayerCaption(player))
      .arg(TotalOf(r));
}

// What a screen reader hears of the popup and of a panel with the popup on: the groups, their
// points and their cards.
QString Spoken(int player, const PlayerRecord& r) {
  QStringList parts{Title(player, r)};
  for (const Group& g : GroupsOf(r)) {
    QStringList names;
    for (FudaNo card : g.Cards) names << QString::fromStdString(SaidFudaName(card));
    parts << (names.isEmpty() ? GroupCaption(g)
                              : GroupCaption(g) + QStringLiteral(": ") +
                                    names.join(QCoreApplication::translate("CapturedPopup", "、")));
  }
  return parts.join(QCoreApplication::translate("CapturedPopup", "。"));
}

}  // namespace

// ---- the popup ----

CapturedPopup::CapturedPopup()
    : QWidget(nullptr, Qt::ToolTip | Qt::FramelessWindowHint | Qt::WindowTransparentForInput) {
  setObjectName(QStringLiteral("CapturedPopup"));
  setAttribute(Qt::WA_ShowWithoutActivating);
  setAttribute(Qt::WA_TransparentForMouseEvents);
  // The table's own colours, whatever the desktop's tooltips look like.
  SetBackColor(this, kTableColor);
}

void CapturedPopup::Lay(const PlayerRecord& record, int perLine) {
  cards_.clear();
  captions_.clear();
  captions_.push_back({Title(player_, record), QRect(kMargin, 4, 400, kTitleHeight - 4), true});
  int y = kMargin + kTitleHeight;
  int widest = 400;
  for (const Group& g : GroupsOf(record)) {
    captions_.push_back({GroupCaption(g), QRect(kMargin, y, kCaptionWidth - 4, 20), false});
    const int n = static_cast<int>(g.Cards.size());
    for (int k = 0; k < n; ++k) {
      const QRect place(kCardsLeft + kStep * (k % perLine), y + kLineHeight * (k / perLine),
                        kFudaWidth, kFudaHeight);
      cards_.push_back({g.Cards[k], place});
      widest = std::max(widest, place.right() + 1);
    }
    y += n == 0 ? kEmptyGroupHeight : kLineHeight * ((n + perLine - 1) / perLine);
  }
  designed_ = QSize(widest + kMargin, y + kMargin - 6);
}

void CapturedPopup::ShowFor(int player, const PlayerRecord& record, const QRect& panel,
                            const QRect& screen) {
  player_ = player;
  // As many cards on a line as the screen is wide enough for at the display scale, and the
  // whole smaller only when even then it is taller than the screen.
  const double display = DisplayScale();
  const int room = static_cast<int>(screen.width() / display) - kCardsLeft - kMargin;
  const int perLine = std::clamp(room / kStep, 1, kMostPerLine);
  Lay(record, perLine);
  scale_ = std::min(display, screen.height() / static_cast<double>(designed_.height()));
  const QSize size(static_cast<int>(std::ceil(designed_.width() * scale_)),
                   static_cast<int>(std::ceil(designed_.height() * scale_)));
  setFixedSize(size);
  // Above the panel where there is room, else below it, else as high as the screen allows;
  // level with its left edge, kept on the screen.
  int y = panel.top() - size.height();
  if (y < screen.top()) y = panel.bottom() + 1;
  if (y + size.height() > screen.bottom() + 1) y = screen.bottom() + 1 - size.height();
  y = std::max(y, screen.top());
  const int x = std::max(screen.left(), std::min(panel.left(), screen.right() + 1 - size.width()));
  move(x, y);
  setAccessibleName(Title(player, record));
  setAccessibleDescription(Spoken(player, record));
  show();
  update();
}

void CapturedPopup::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.fillRect(rect(), ColorFromBgr(kTableColor));
  p.setPen(ColorFromBgr(PlayerColor(player_)));
  p.drawRect(rect().adjusted(0, 0, -1, -1));
  p.scale(scale_, scale_);
  p.setPen(Qt::black);
  for (const Caption& c : captions_) {
    // Fonts in designed points: the painter's scale makes them the display's size.
    QFont font = GameFont(kMsPGothic, 10, c.Bold);
    font.setPointSizeF(font.pointSizeF() / DisplayScale());
    p.setFont(font);
    p.drawText(c.Place, Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, c.Text);
  }
  for (const Placed& card : cards_) TheCardSheet().Draw(p, card.Card, card.Place);
}

// ---- the count and the popups on the table ----

QString StockCountText(const TableState& t) {
  if (t.GameState == kStateNoGame || t.YamafudaCount <= 0) return QString();
  return QCoreApplication::translate("TablePanels", "山札 残り%1枚").arg(t.YamafudaCount);
}

TablePanels::TablePanels(TableWidget& table) : QObject(&table), table_(table) {
  stockCount_ = new QLabel(&table);
  stockCount_->setObjectName(QStringLiteral("StockCount"));
  stockCount_->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  QPalette palette = stockCount_->palette();
  palette.setColor(QPalette::WindowText, Qt::black);
  stockCount_->setPalette(palette);
  stockCount_->hide();
  rest_.setSingleShot(true);
  // Resting, not passing: the pointer stays a moment before the popup opens.
  rest_.setInterval(350);
  connect(&rest_, &QTimer::timeout, this, [this] {
    if (resting_ != -1) ShowPopup(resting_);
  });
  for (int p = 0; p < kPlayerCount; ++p) table.ToriFudas(p)->installEventFilter(this);
  SetEnabled(ShowTablePanels());
}

TablePanels::~TablePanels() = default;

void TablePanels::Layout() {
  // The free space between the stock and the field's middle column.
  PlaceControl(stockCount_, 60, 44, 121, 133);
  stockCount_->setFont(GameFont(kMsPGothic, 10, true));
  HidePopup();
}

void TablePanels::SetEnabled(bool on) {
  enabled_ = on;
  for (int p = 0; p < kPlayerCount; ++p) {
    PictureBox* panel = table_.ToriFudas(p);
    panel->setFocusPolicy(on ? Qt::TabFocus : Qt::NoFocus);
    // The focus frame goes round the whole panel.
    panel->SetFocusFrameRect(QRect(0, 0, 495, 198));
    if (!on) table_.SetToriFudaSummary(p, QString());
  }
  if (!on) {
    rest_.stop();
    resting_ = -1;
    HidePopup();
  }
  ShowCount();
}

void TablePanels::Follow(const TableState& t) {
  const QString count = StockCountText(t);
  stockCount_->setAccessibleName(count);
  // Its line breaks at the space: "山札" above "残り14枚", which fit the narrow space.
  QString shown = count;
  if (const qsizetype space = shown.indexOf(QLatin1Char(' ')); space > 0)
    shown[space] = QLatin1Char('\n');
  stockCount_->setText(shown);
  players_ = t.Players;
  ShowCount();
  if (!enabled_) return;
  for (int p = 0; p < kPlayerCount; ++p) table_.SetToriFudaSummary(p, Spoken(p, players_[p]));
  if (CapturedPopup* shownPopup = PopupShown()) ShowPopup(shownPopup->Player());
}

void TablePanels::ShowCount() {
  stockCount_->setVisible(enabled_ && !stockCount_->text().isEmpty());
}

CapturedPopup* TablePanels::PopupShown() const {
  return popup_ && popup_->isVisible() ? popup_.get() : nullptr;
}

void TablePanels::ShowPopup(int player) {
  if (!enabled_ || player < 0 || player >= kPlayerCount) return;
  PictureBox* panel = table_.ToriFudas(player);
  if (!panel->isVisible()) return;
  const QScreen* screen = panel->screen() ? panel->screen() : QGuiApplication::primaryScreen();
  if (!screen) return;
  if (!popup_) popup_ = std::make_unique<CapturedPopup>();
  popup_->ShowFor(player, players_[player], QRect(panel->mapToGlobal(QPoint(0, 0)), panel->size()),
                  screen->availableGeometry());
}

void TablePanels::HidePopup() {
  if (popup_) popup_->hide();
}

bool TablePanels::eventFilter(QObject* watched, QEvent* event) {
  if (!enabled_) return false;
  int player = -1;
  for (int p = 0; p < kPlayerCount; ++p)
    if (watched == table_.ToriFudas(p)) player = p;
  if (player == -1) return false;
  switch (event->type()) {
    case QEvent::Enter:
      resting_ = player;
      rest_.start();
      break;
    case QEvent::Leave:
      rest_.stop();
      resting_ = -1;
      // The keyboard's popup stays while its panel has the focus.
      if (!table_.ToriFudas(player)->hasFocus()) HidePopup();
      break;
    case QEvent::FocusIn:
      ShowPopup(player);
      break;
    case QEvent::FocusOut:
    case QEvent::Hide:
      if (CapturedPopup* shown = PopupShown(); shown && shown->Player() == player) HidePopup();
      break;
    default:
      break;
  }
  return false;
}

QAction* AddTablePanelsItem(QMenu* options, TablePanels& panels) {
  QAction* item = options->addAction(QString());
  SetTranslatedText(item, "TablePanels",
                    QT_TRANSLATE_NOOP("TablePanels", "山札の残りと取り札の一覧を示す"));
  item->setObjectName(QStringLiteral("mnuTablePanels"));
  item->setCheckable(true);
  item->setChecked(panels.Enabled());
  QObject::connect(item, &QAction::toggled, &panels, [&panels](bool on) {
    SetShowTablePanels(on);
    panels.SetEnabled(on);
  });
  return item;
}

}  // namespace yamagara
