// The game table inside the main window: the card pictures, captured panels, dealer marks,
// names, month display and score line, where each lies, and the clicks the human makes on it.
#pragma once

#include <QLabel>
#include <QString>
#include <QWidget>
#include <array>

#include "model/table_state.h"
#include "windows/table/picture_box.h"

namespace yamagara {

class TablePanels;

class TableWidget : public QWidget {
  Q_OBJECT

 public:
  explicit TableWidget(QWidget* parent);

  // Places every control at its designed place and size at the display scale; the table is
  // 1000 x 680 as designed. Laid out again at another scale, it keeps what it shows.
  void LayoutTable();

  PictureBox* MyTefudas(int i) const { return myTefudas_[i]; }
  PictureBox* ComTefudas(int player, int i) const {
    return player == 1 ? com1Tefudas_[i] : com2Tefudas_[i];
  }
  PictureBox* Bafuda(int i) const { return bafuda_[i]; }
  PictureBox* Yamafuda() const { return yamafuda_; }
  PictureBox* ToriFudas(int p) const { return toriFudas_[p]; }
  PictureBox* OyaMark(int p) const { return oyaMark_[p]; }
  QLabel* PlayerName(int p) const { return playerName_[p]; }
  QLabel* TukiHyouzi() const { return tukiHyouzi_; }
  QLabel* ProgressResult() const { return progressResult_; }
  // The stock's count and the captured cards' popups.
  TablePanels& Panels() const { return *panels_; }

  // ---- the keyboard ----
  // The focus to a hand card: the one focused last, else the nearest that holds a card.
  void FocusHand();
  // While the human chooses between field slots `first` and `second`, the arrows move between
  // them and Enter chooses, starting on `focus`; afterwards the focus goes back to the hand.
  void BeginBafudaChoice(int first, int second, int focus);
  void EndBafudaChoice();

  // ---- what a screen reader says ----
  // Names every picture after the table: each card, empty slots, the computer hands' and the
  // stock's counts, the captured panels' lists. Hand slots without a card take no focus.
  void Describe(const TableState& t);
  // The names and captions set again in the player's language; Describe words the cards.
  void Retranslate();
  // Whether field slot `slot` is framed as a card the hand card in question would take; its
  // description then says so.
  void MarkTakable(int slot, bool takable);
  // A word of the card in field slot `slot` for its description (what the last play did with
  // it), or none when empty.
  void SetBafudaNote(int slot, const QString& note);
  // What a screen reader is told of a captured panel: its cards (`summary`), then a note (the
  // last play that left a card there); either may be empty.
  void SetToriFudaSummary(int player, const QString& summary);
  void SetToriFudaNote(int player, const QString& note);

 signals:
  // The human double-clicked hand slot `slot`, or pressed Enter on it (the play of that card).
  void TefudaPlayed(int slot);
  // The human clicked field slot `slot`, or pressed Enter on it.
  void BafudaClicked(int slot);

 protected:
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void ReadInTableOrder();
  // "場札3", with "、取る札の候補" while it is one of a choice's two, else "、取れる札" while
  // marked.
  void DescribeBafuda(int slot);
  void DescribeToriFuda(int player);
  int NearestHandSlot(int from) const;
  void StepHand(int step);

  std::array<PictureBox*, kTefudaSlots> myTefudas_{};
  std::array<PictureBox*, kTefudaSlots> com1Tefudas_{};
  std::array<PictureBox*, kTefudaSlots> com2Tefudas_{};
  std::array<PictureBox*, kBafudaSlots> bafuda_{};
  PictureBox* yamafuda_ = nullptr;
  std::array<PictureBox*, kPlayerCount> toriFudas_{};
  std::array<PictureBox*, kPlayerCount> oyaMark_{};
  std::array<QLabel*, kPlayerCount> playerName_{};
  QLabel* tukiHyouzi_ = nullptr;
  QLabel* progressResult_ = nullptr;
  TablePanels* panels_ = nullptr;

  bool laidOut_ = false;
  std::array<bool, kTefudaSlots> handHolds_{};
  std::array<bool, kBafudaSlots> takable_{};
  std::array<QString, kBafudaSlots> notes_{};
  std::array<QString, kPlayerCount> toriSummaries_{}, toriNotes_{};
  int lastHandSlot_ = 0;
  std::array<int, 2> choice_{-1, -1};
};

// What a card is called aloud: "松に鶴、1月、20点".
QString CardSpokenName(FudaNo card);

// The window's background, RGB 255, 224, 192.
inline constexpr std::uint32_t kTableColor = 12640511;

// The frame of a player's moves, 0x00BBGGRR: green, red, blue; black for anything else.
constexpr std::uint32_t PlayerColor(int player) {
  switch (player) {
    case 0:
      return 65280;
    case 1:
      return 255;
    case 2:
      return 16711680;
    default:
      return 0;
  }
}

// Where the cards of a captured panel lie: x, y of slot k of each pile.
struct PanelPlace {
  int x;
  int y;
};
PanelPlace HikariPlace(int k);
PanelPlace TanePlace(int k);
PanelPlace TanzakuPlace(int k);
PanelPlace KasuPlace(int k);

}  // namespace yamagara
