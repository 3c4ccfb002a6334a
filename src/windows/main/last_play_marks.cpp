#include "windows/main/last_play_marks.h"

#include <QApplication>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QToolTip>
#include <QTransform>
#include <algorithm>

#include "flow/play_log_text.h"
#include "windows/main/main_window.h"
#include "windows/main/table_view_qt.h"
#include "windows/shared/game_language.h"
#include "windows/shared/game_settings.h"
#include "windows/shared/text_fit.h"
#include "windows/shared/window_layout.h"
#include "windows/shared/window_support.h"
#include "windows/table/table_widget.h"

namespace yamagara {
namespace {

constexpr int kPanelWidth = 495;
constexpr int kPanelHeight = 198;
constexpr int kShrunkWidth = 57;
constexpr int kShrunkHeight = 76;

// The layer over the whole table; only the marks' outlines are part of it, so that everything
// else of the table shows through and every click goes to the table below.
class MarkLayer : public QWidget {
 public:
  MarkLayer(QWidget* table, const std::array<QRegion, kPlayerCount>& rings)
      : QWidget(table), rings_(rings) {
    setObjectName(QStringLiteral("LastPlayMarks"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    // The cards inside say what was played; the outlines only say what they are.
    setAccessibleName(QCoreApplication::translate("LastPlayMarks", "直前の手の印"));
    hide();
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    for (int player = 0; player < kPlayerCount; ++player)
      for (const QRect& r : rings_[player]) p.fillRect(r, ColorFromBgr(PlayerColor(player)));
  }

 private:
  const std::array<QRegion, kPlayerCount>& rings_;
};

// What is left of a region once `t` pixels are taken off every edge.
QRegion Shrunk(const QRegion& region, int t) {
  return region & region.translated(t, 0) & region.translated(-t, 0) & region.translated(0, t) &
         region.translated(0, -t);
}

int Thickness() { return std::max(1, Scaled(2)); }

// The rectangles of a player's captured cards in the order the panel paints them, each later one
// covering the ones before where they overlap, and the card in each.
struct PanelCard {
  FudaNo card;
  QRect place;
};
std::vector<PanelCard> PanelCards(const PlayerRecord& r) {
  std::vector<PanelCard> cards;
  auto add = [&cards](FudaNo card, PanelPlace at) {
    if (card != kNoFuda) cards.push_back({card, QRect(at.x, at.y, kShrunkWidth, kShrunkHeight)});
  };
  for (int k = 0; k < kHikariSlots; ++k) add(r.Hikari[k], HikariPlace(k));
  for (int k = 0; k < kTaneSlots; ++k) add(r.Tane[k], TanePlace(k));
  for (int k = 0; k < kTanzakuSlots; ++k) add(r.Tanzaku[k], TanzakuPlace(k));
  for (int k = 0; k < kKasuSlots; ++k) add(r.Kasu[k], KasuPlace(k));
  return cards;
}

bool IsGoKey(const QKeyEvent* key) {
  if (key->modifiers() & ~Qt::KeypadModifier) return false;
  return key->key() == Qt::Key_Space || key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
}

}  // namespace

LastPlayMarks::LastPlayMarks(MainWindow& form) : QObject(&form), form_(form) {
  TableWidget* table = form.Table();
  layer_ = new MarkLayer(table, rings_);
  line_ = NewLabel(table, QStringLiteral("LastPlay"), QString(), kMsPMincho, 10, true,
                   Qt::AlignLeft | Qt::AlignTop);
  line_->setWordWrap(true);
  // Its text is what is read, and each new play changes it; this says what the line is for.
  line_->setAccessibleDescription(tr("直前の手"));
  line_->hide();
  shown_ = ShowLastPlay();
  form.TheGame().SetStepByStep(WatchComputerStepByStep());
  form.View().OnStepAsked([this](int player) { AskStepGo(player); });
  for (int p = 0; p < kPlayerCount; ++p) table->ToriFudas(p)->installEventFilter(this);
  // The word to go on may come from anywhere on the table, whichever picture has the keys.
  qApp->installEventFilter(this);

  if (auto* options = form.findChild<QMenu*>(QStringLiteral("mnuOption"))) {
    shownItem_ = options->addAction(QString());
    SetTranslatedText(shownItem_, "LastPlayMarks",
                      QT_TRANSLATE_NOOP("LastPlayMarks", "直前の手を示す"));
    shownItem_->setObjectName(QStringLiteral("mnuLastPlay"));
    shownItem_->setCheckable(true);
    shownItem_->setChecked(shown_);
    connect(shownItem_, &QAction::toggled, this, &LastPlayMarks::SetShown);
    stepItem_ = options->addAction(QString());
    SetTranslatedText(stepItem_, "LastPlayMarks",
                      QT_TRANSLATE_NOOP("LastPlayMarks", "コンピュータの手を一手ずつ見る"));
    stepItem_->setObjectName(QStringLiteral("mnuStepByStep"));
    stepItem_->setCheckable(true);
    stepItem_->setChecked(form.TheGame().StepByStep());
    connect(stepItem_, &QAction::toggled, this, &LastPlayMarks::SetStepByStep);
  }
}

LastPlayMarks::~LastPlayMarks() = default;

void LastPlayMarks::Layout() {
  // The column between the field's right edge and 弥次郎兵衛's side, which no card uses.
  PlaceControl(line_, 94, 290, 403, 10);
  line_->setFont(GameFont(kMsPMincho, 10, true));
  Refresh();
}

// ---- the options ----

void LastPlayMarks::SetShown(bool on) {
  SetShowLastPlay(on);
  shown_ = on;
  if (shownItem_ && shownItem_->isChecked() != on) shownItem_->setChecked(on);
  Refresh();
  ShowLine();
}

void LastPlayMarks::SetStepByStep(bool on) {
  SetWatchComputerStepByStep(on);
  form_.TheGame().SetStepByStep(on);
  if (stepItem_ && stepItem_->isChecked() != on) stepItem_->setChecked(on);
  // A wait under way when the mode goes off goes on at once.
  if (!on) StepGo();
}

// ---- following the game ----

void LastPlayMarks::OnGameStart(const RuleSet&) { Forget(); }
void LastPlayMarks::OnResume() { Forget(); }
void LastPlayMarks::OnDeal(int, int, const std::array<FudaNo, kFudaCount>&) { Forget(); }
void LastPlayMarks::OnGameEnd(const std::array<std::int16_t, kPlayerCount>&,
                              const std::array<int, kPlayerCount>&) {
  Forget();
}

void LastPlayMarks::OnHalfTurn(const HalfTurn& turn) {
  const int p = turn.Player;
  // The card that stays on the field, or the card and what it took, now in the pile.
  cards_[p] = {turn.Card};
  if (turn.To == -1 && !turn.FullField)
    cards_[p].insert(cards_[p].end(), turn.Took.begin(), turn.Took.end());
  turns_[p] = turn;
  lastPlayer_ = p;
  words_[p] = QString::fromStdString(HalfTurnLogText(turn));
  lastWords_ = words_[p];
  Refresh();
  ShowLine();
}

void LastPlayMarks::Retranslate() {
  line_->setAccessibleDescription(tr("直前の手"));
  layer_->setAccessibleName(QCoreApplication::translate("LastPlayMarks", "直前の手の印"));
  for (int p = 0; p < kPlayerCount; ++p)
    if (!words_[p].isEmpty()) words_[p] = QString::fromStdString(HalfTurnLogText(turns_[p]));
  if (lastPlayer_ != -1 && !lastWords_.isEmpty()) lastWords_ = words_[lastPlayer_];
  Refresh();
  ShowLine();
}

void LastPlayMarks::Forget() {
  for (int p = 0; p < kPlayerCount; ++p) {
    cards_[p].clear();
    words_[p].clear();
  }
  lastWords_.clear();
  lastPlayer_ = -1;
  Refresh();
  ShowLine();
}

QRegion LastPlayMarks::ShownPart(int player, FudaNo card) const {
  const TableState& t = form_.TheGame().Table();
  const TableWidget* table = form_.Table();
  for (int slot = 0; slot < kBafudaSlots; ++slot) {
    if (t.BafudaCards[slot] != card) continue;
    // The card fills the top left of its field picture, 60 of its 70 pixels wide at any scale;
    // its outline lies just outside it, clear of the frames of play on its edge.
    const QWidget* picture = table->Bafuda(slot);
    const int w = picture->width() * kFudaWidth / 70, h = w * kFudaHeight / kFudaWidth;
    const QRect at(picture->x(), picture->y(), w, h);
    const int gap = Scaled(2), t2 = Thickness();
    const QRegion outer(at.adjusted(-gap - t2, -gap - t2, gap + t2, gap + t2));
    return outer - QRegion(at.adjusted(-gap, -gap, gap, gap));
  }
  const std::vector<PanelCard> cards = PanelCards(t.Players[player]);
  for (std::size_t i = 0; i < cards.size(); ++i) {
    if (cards[i].card != card) continue;
    QRegion shown(cards[i].place);
    for (std::size_t j = i + 1; j < cards.size(); ++j) shown -= QRegion(cards[j].place);
    shown &= QRegion(0, 0, kPanelWidth, kPanelHeight);
    const QWidget* panel = table->ToriFudas(player);
    const double scale = panel->width() / static_cast<double>(kPanelWidth);
    return QTransform(scale, 0, 0, scale, panel->x(), panel->y()).map(shown);
  }
  return {};
}

void LastPlayMarks::Refresh() {
  TableWidget* table = form_.Table();
  const TableState& t = form_.TheGame().Table();
  for (int p = 0; p < kPlayerCount; ++p) {
    rings_[p] = {};
    panelParts_[p] = {};
    table->SetToriFudaNote(p, QString());
  }
  for (int slot = 0; slot < kBafudaSlots; ++slot) {
    table->SetBafudaNote(slot, QString());
    table->Bafuda(slot)->setToolTip(QString());
  }
  if (shown_) {
    for (int p = 0; p < kPlayerCount; ++p) {
      const QString note = tr("直前の手：%1").arg(words_[p]);
      for (FudaNo card : cards_[p]) {
        const QRegion part = ShownPart(p, card);
        if (part.isEmpty()) continue;
        const auto slot = std::find(t.BafudaCards.begin(), t.BafudaCards.end(), card);
        if (slot != t.BafudaCards.end()) {
          // On the field the outline stands round the card.
          rings_[p] += part;
          const int s = static_cast<int>(slot - t.BafudaCards.begin());
          table->SetBafudaNote(s, note);
          table->Bafuda(s)->setToolTip(words_[p]);
        } else {
          // In the panel it runs round the part of the card in sight, inside its edge.
          rings_[p] += part - Shrunk(part, Thickness());
          panelParts_[p] += part;
          table->SetToriFudaNote(p, note);
        }
      }
    }
  }
  QRegion all;
  for (const QRegion& r : rings_) all += r;
  layer_->setGeometry(table->rect());
  if (all.isEmpty()) {
    // An empty mask is no mask: the layer is hidden instead.
    layer_->hide();
    return;
  }
  layer_->setMask(all);
  layer_->show();
  layer_->raise();
  layer_->update();
}

void LastPlayMarks::ShowLine() {
  QString text = shown_ ? lastWords_ : QString();
  if (stepPlayer_ != -1) {
    const QString go = tr("クリックするか、Space か Enter で次へ進みます");
    text = lastWords_.isEmpty() ? go : lastWords_ + QLatin1Char('\n') + go;
  }
  if (text == line_->text() && line_->isVisible() == !text.isEmpty()) return;
  line_->setText(text);
  // A long English card name is drawn smaller rather than cut at the column's edge.
  FitText(line_, GameFont(kMsPMincho, 10, true));
  // Each new text is told to a screen reader as the line's new name.
  line_->setAccessibleName(text);
  line_->setVisible(!text.isEmpty());
  emit LineChanged(text);
}

// ---- step by step ----

void LastPlayMarks::AskStepGo(int player) {
  stepPlayer_ = player;
  // The table alone takes the word, a click or a key; the menus stay as the computer's turn
  // leaves them, and the game takes no card from the table while it waits.
  TableWidget* table = form_.Table();
  tableWasEnabled_ = table->isEnabled();
  table->setEnabled(true);
  if (form_.isActiveWindow()) table->setFocus(Qt::OtherFocusReason);
  ShowLine();
}

void LastPlayMarks::StepGo() {
  if (stepPlayer_ == -1) return;
  stepPlayer_ = -1;
  form_.Table()->setEnabled(tableWasEnabled_);
  ShowLine();
  form_.TheGame().OnStepGo();
}

bool LastPlayMarks::IsOnTable(const QObject* object) const {
  for (auto* w = qobject_cast<const QWidget*>(object); w; w = w->parentWidget())
    if (w == form_.Table()) return true;
  return false;
}

bool LastPlayMarks::eventFilter(QObject* watched, QEvent* event) {
  const QEvent::Type type = event->type();
  if (type == QEvent::ToolTip) {
    for (int p = 0; p < kPlayerCount; ++p) {
      PictureBox* panel = form_.Table()->ToriFudas(p);
      if (watched != panel) continue;
      const auto* help = static_cast<QHelpEvent*>(event);
      const QPoint at = panel->mapTo(form_.Table(), help->pos());
      if (panelParts_[p].contains(at))
        QToolTip::showText(help->globalPos(), words_[p], panel);
      else
        QToolTip::hideText();
      return true;
    }
    return false;
  }
  if (type == QEvent::MouseButtonDblClick && clickWentOn_ && IsOnTable(watched)) {
    // A double-click goes on once: its second press never plays a card the table was handed
    // back with in the meantime.
    clickWentOn_ = false;
    return true;
  }
  if (type == QEvent::MouseButtonPress) clickWentOn_ = false;
  if (stepPlayer_ == -1) return false;
  switch (type) {
    case QEvent::MouseButtonPress:
      if (!IsOnTable(watched) || static_cast<QMouseEvent*>(event)->button() != Qt::LeftButton)
        return false;
      clickWentOn_ = true;
      StepGo();
      return true;
    case QEvent::MouseButtonDblClick:
      // The double-click that played the human's card, on its way up to the table, is not a
      // word to go on.
      return IsOnTable(watched);
    case QEvent::KeyPress: {
      const auto* key = static_cast<QKeyEvent*>(event);
      const auto* widget = qobject_cast<const QWidget*>(watched);
      if (!widget || widget->window() != &form_ || !IsGoKey(key)) return false;
      // A key held down goes on once, not through every half turn to come.
      if (!key->isAutoRepeat()) StepGo();
      return true;
    }
    default:
      return false;
  }
}

}  // namespace yamagara
