/*
 * Displays the stored records of the three players, results on the left and dekiyaku counts on the
 * right, and can erase them. ShowRecordRoom is the way in: it builds the window, has
 * FillRecordRoom read the file into the labels, and then runs it modally. The constructor creates
 * the labels with zeros, and FillRecordRoom only replaces their texts. Erasing goes through the
 * same DataFolder, held in folder_, and closes the window when it succeeds, so the labels need no
 * second fill.
 */
#include "windows/dialogs/record_room_window.h"

#include <QCoreApplication>

#include "model/dekiyaku_table.h"
#include "windows/shared/file_messages.h"
#include "windows/shared/window_support.h"

namespace yamagara {

namespace {

constexpr std::uint32_t kWindowColor = 0x80C0FF;  // RGB 255, 192, 128
constexpr int kSizeA = 11;
constexpr int kSizeB = 10;

// Tops of the nine value rows. They repeat the tops in kRowLabels, so a row that moves must be
// changed in both tables.
constexpr int kRowTop[9] = {30, 50, 70, 90, 120, 150, 170, 200, 220};
constexpr int kColumnLeft[3] = {120, 205, 290};
constexpr int kDekiyakuLeft[3] = {475, 555, 635};
// Stems of the object names, one for each player; the row or dekiyaku number is added by
// ControlName.
const char* const kTyakujunNames[3] = {"myTyakujunCount", "com1TyakujunCount", "com2TyakujunCount"};
const char* const kDekiyakuNames[3] = {"myDekiyakuCount", "com1DekiyakuCount", "com2DekiyakuCount"};

struct RowLabel {
  const char* caption;
  int left;
  int top;
  int size;
};
// The order is shared with the values array in FillRecordRoom: entry r here is the caption of
// values[r], and entry 3, the win rate, is treated specially there.
constexpr RowLabel kRowLabels[9] = {
    {QT_TRANSLATE_NOOP("RecordRoomWindow", "1着回数"), 10, 30, kSizeA},
    {QT_TRANSLATE_NOOP("RecordRoomWindow", "2着回数"), 10, 50, kSizeA},
    {QT_TRANSLATE_NOOP("RecordRoomWindow", "3着回数"), 10, 70, kSizeA},
    {QT_TRANSLATE_NOOP("RecordRoomWindow", "勝率  "), 10, 90, kSizeA},
    {QT_TRANSLATE_NOOP("RecordRoomWindow", "合計得点"), 15, 120, kSizeA},
    {QT_TRANSLATE_NOOP("RecordRoomWindow", "月の最高点"), 10, 150, kSizeB},
    {QT_TRANSLATE_NOOP("RecordRoomWindow", "月の最低点"), 10, 170, kSizeB},
    {QT_TRANSLATE_NOOP("RecordRoomWindow", "1ｹﾞｰﾑの最高点"), 10, 200, kSizeB},
    {QT_TRANSLATE_NOOP("RecordRoomWindow", "1ｹﾞｰﾑの最低点"), 10, 220, kSizeB}};

// A value wider than its label (five digits and a sign) is drawn a little smaller rather than
// cut off at both ends; every other value keeps the designed size.
void SetFittedText(QLabel* label, const QString& text, int designPoints) {
  // Starts from the design size each time, not from the label's present one, so a label shrunk for
  // a long value returns to full size for a short one.
  QFont font = label->font();
  font.setPointSizeF(ScaledFontPoints(designPoints));
  const int room = label->contentsRect().width();
  // Tries half a point less at a time: from 11 points it goes to 10.5, then 10, until the text
  // fits. The floor of 4 points ends the loop even for a label with no room at all.
  while (QFontMetrics(font).horizontalAdvance(text) > room && font.pointSizeF() > 4)
    font.setPointSizeF(font.pointSizeF() - 0.5);
  label->setFont(font);
  label->setText(text);
}

}  // namespace

RecordRoom::RecordRoom(QWidget* parent, DataFolder folder)
    : GameDialog(parent, QStringLiteral("RecordRoom"), true), folder_(std::move(folder)) {
  setWindowTitle(QCoreApplication::translate("RecordRoomWindow", "記録室"));
  SetBackColor(this, kWindowColor);
  setFont(GameFont(kMsPGothic, 9, false));
  SetClientSize(this, 730, 440);

  // The first three names head the result columns, the last three the dekiyaku columns.
  const char* const playerNames[6] = {QT_TRANSLATE_NOOP("RecordRoomWindow", "人間"),
                                      QT_TRANSLATE_NOOP("RecordRoomWindow", "弥次郎兵衛"),
                                      QT_TRANSLATE_NOOP("RecordRoomWindow", "喜多八"),
                                      QT_TRANSLATE_NOOP("RecordRoomWindow", "人間  "),
                                      QT_TRANSLATE_NOOP("RecordRoomWindow", "弥次郎兵衛"),
                                      QT_TRANSLATE_NOOP("RecordRoomWindow", "喜多八")};
  for (int i = 0; i < 3; ++i) {
    QLabel* name = NewLabel(this, ControlName("PlayerName", i),
                            QCoreApplication::translate("RecordRoomWindow", playerNames[i]),
                            kMsPGothic, kSizeA, true, Qt::AlignHCenter | Qt::AlignTop);
    PlaceControl(name, 85, 25, 110 + 90 * i, 10);
  }
  // The outer two names lean towards the middle one. Their boxes are centred at 495, 595 and 695,
  // the counts below at 515, 595 and 675, so this alignment brings the names nearer to their
  // columns.
  const Qt::Alignment rightAlignments[3] = {Qt::AlignRight, Qt::AlignHCenter, Qt::AlignLeft};
  for (int i = 3; i < 6; ++i) {
    QLabel* name = NewLabel(this, ControlName("PlayerName", i),
                            QCoreApplication::translate("RecordRoomWindow", playerNames[i]),
                            kMsPGothic, kSizeA, true, rightAlignments[i - 3] | Qt::AlignTop);
    // i runs from 3 to 5 here, hence i - 3: the boxes start at 450, 550 and 650.
    PlaceControl(name, 90, 15, 450 + 100 * (i - 3), 10);
  }
  for (int r = 0; r < kRows; ++r) {
    const RowLabel& row = kRowLabels[r];
    QLabel* label = NewLabel(this, ControlName("Label1", r),
                             QCoreApplication::translate("RecordRoomWindow", row.caption),
                             kMsPGothic, row.size, true, Qt::AlignRight | Qt::AlignTop);
    PlaceControl(label, 105, 15, row.left, row.top);
  }
  for (int p = 0; p < 3; ++p) {
    for (int r = 0; r < kRows; ++r) {
      resultValues_[p][r] = NewLabel(this, ControlName(kTyakujunNames[p], r), QStringLiteral("0"),
                                     kMsPMincho, kSizeA, true, Qt::AlignHCenter | Qt::AlignTop);
      PlaceControl(resultValues_[p][r], 85, 15, kColumnLeft[p], kRowTop[r]);
    }
    for (int k = 0; k < kDekiyakuKinds; ++k) {
      dekiyakuCounts_[p][k] =
          NewLabel(this, ControlName(kDekiyakuNames[p], k), QStringLiteral("0 / 0"), kMsPMincho,
                   kSizeB, false, Qt::AlignHCenter | Qt::AlignTop);
      // Uses the same 35 + 22 * k as the captions placed further down; the two must change
      // together or the counts no longer stand beside their names.
      PlaceControl(dekiyakuCounts_[p][k], 80, 15, kDekiyakuLeft[p], 35 + 22 * k);
    }
  }
  // The line at 385 parts the halves: the last result column ends at 290 + 85 = 375, and the
  // dekiyaku captions begin at 400.
  NewLine(this, QStringLiteral("Line1"), 385, 10, 385, 500);
  for (int k = 0; k < kDekiyakuKinds; ++k) {
    const std::string_view caption = DekiyakuCaption(k);
    QLabel* yaku = NewLabel(this, ControlName("YakuName", k),
                            QCoreApplication::translate("Dekiyaku", caption.data()), kMsPGothic,
                            kSizeA, true, Qt::AlignHCenter | Qt::AlignTop);
    PlaceControl(yaku, 75, 15, 400, 35 + 22 * k);
  }
  QPushButton* erase = NewButton(this, QStringLiteral("Command2"),
                                 QCoreApplication::translate("RecordRoomWindow", "記録消去"),
                                 kMsPGothic, kSizeA, false);
  PlaceControl(erase, 75, 25, 540, 400);
  QPushButton* close = NewButton(this, QStringLiteral("Command1"),
                                 QCoreApplication::translate("RecordRoomWindow", "閉じる"),
                                 kMsPGothic, kSizeA, true);
  PlaceControl(close, 75, 25, 625, 400);
  connect(erase, &QPushButton::clicked, this, &RecordRoom::OnEraseRecords);
  connect(close, &QPushButton::clicked, this, [this] { done(QDialog::Accepted); });
  SetCentred(true);
  CentreOnScreen(this);
}

// Can be called again on the same window, as it overwrites the value labels and creates nothing. A
// failed read does not stop it: after the message the zeroed records are displayed like any
// others.
void RecordRoom::FillRecordRoom() {
  RecordFileRecords records{};
  const FileStatus status = folder_.ReadRecords(records);
  if (!status) {
    // A damaged or unreadable file: say so and show zeros rather than numbers that mean nothing.
    records = {};
    AskMessage(this, QCoreApplication::translate("RecordRoomWindow", "エラー"),
               QCoreApplication::translate("RecordRoomWindow", "記録を読み込めませんでした。\n") +
                   FileStatusText(status),
               MessageButtons::Ok, MessageAnswer::Ok, true);
  }
  for (int p = 0; p < 3; ++p) {
    const RecordFileRecord& r = records[p];
    // Listed in the order of kRowLabels. The 0 in fourth place only keeps the later values in
    // their rows; it is never displayed.
    const int values[kRows] = {r.TyakujunCount[kTyakujun1],
                               r.TyakujunCount[kTyakujun2],
                               r.TyakujunCount[kTyakujun3],
                               0,
                               r.TotalScore,
                               r.HighLow[kTukiHigh],
                               r.HighLow[kTukiLow],
                               r.HighLow[kGameHigh],
                               r.HighLow[kGameLow]};
    for (int row = 0; row < kRows; ++row) {
      // Row 3 is the win rate, which comes as ready text from WinRateText rather than as a number.
      const QString text =
          row == 3 ? QString::fromStdString(WinRateText(r)) : QString::number(values[row]);
      SetFittedText(resultValues_[p][row], text, kSizeA);
    }
    for (int k = 0; k < kDekiyakuKinds; ++k)
      SetFittedText(dekiyakuCounts_[p][k],
                    QStringLiteral("%1 / %2").arg(r.DekiyakuMade[k]).arg(r.DekiyakuTuki[k]),
                    kSizeB);
  }
}

void RecordRoom::OnEraseRecords() {
  const MessageAnswer answer = AskMessage(
      this, QCoreApplication::translate("RecordRoomWindow", "注意"),
      QCoreApplication::translate("RecordRoomWindow", "記録をすべて消去します。\nよろしいですか？"),
      MessageButtons::OkCancel, MessageAnswer::Cancel, false);
  // Anything but an explicit Ok leaves the records as they are.
  if (answer != MessageAnswer::Ok) return;
  const FileStatus status = folder_.EraseRecords();
  if (!status) {
    AskMessage(this, QCoreApplication::translate("RecordRoomWindow", "エラー"),
               QCoreApplication::translate("RecordRoomWindow", "記録を消去できませんでした。\n") +
                   FileStatusText(status),
               MessageButtons::Ok, MessageAnswer::Ok, true);
    // After a failure the window stays open with the numbers it had.
    return;
  }
  // Closing spares a refill: the labels still hold the numbers from before the erasure.
  done(QDialog::Accepted);
}

void ShowRecordRoom(QWidget* parent, const DataFolder& folder) {
  // The window lives on the stack and is gone when this function returns. Its constructor takes
  // the folder by value, so it works on a copy of its own.
  RecordRoom room(parent, folder);
  // Filled before exec, so a message about an unreadable file comes up before the window itself.
  room.FillRecordRoom();
  room.exec();
}

}  // namespace yamagara
