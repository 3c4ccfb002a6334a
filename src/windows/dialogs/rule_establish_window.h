// The rule settings window: which dekiyaku count and for how much, the four-card rule, 雨シマ
// voiding, fuke and its settlement, the computer players' strengths, and an explanation of each
// with example cards. It edits only the "Rule" file, so a game in progress keeps its rules.
#pragma once

#include <QPointer>
#include <array>
#include <optional>

#include "files/rule_file.h"
#include "flow/data_folder.h"
#include "model/players.h"
#include "windows/shared/window_layout.h"

class QButtonGroup;
class QCheckBox;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QScrollBar;

namespace yamagara {

// The strength buttons in each computer player's frame: 人並み, お子様, 名人, 入門.
inline constexpr int kStrengthOptions = 4;

class PictureBox;
struct DekiyakuExplanation;
struct TextExplanation;

class RuleEstablish : public GameDialog {
  Q_OBJECT

 public:
  // `displaySpeed` is the game's speed; "O.K." writes its value at that moment with the rules.
  RuleEstablish(QWidget* mainWindow, DataFolder folder, const double& displaySpeed);

  // Places and sizes every control and centres the window (again on every opening).
  void LayoutRuleEstablish();

  // Puts the record's rules into the controls; the two rule check boxes' handlers run as they
  // change, exactly as they would under the player's hand.
  void FillFrom(const RuleFileRecord& record);

  void SetDataFolder(const DataFolder& folder) { folder_ = folder; }

 private:
  void CreateControls();
  // Every caption said again in the player's language, the explanation on show included.
  void Retranslate();
  void OnPointsBarChange(int i, int position);
  void OnAmeSimaVoidingClick(bool ticked);
  void OnFukeCheckClick(bool ticked);
  void OnOk();
  void OnDefaults();
  void ShowDekiyakuExample(int i);
  void ShowTextExplanation(const TextExplanation& e);
  RuleSettingsValues ValuesFromControls() const;

 protected:
  void changeEvent(QEvent* event) override;

 private:
  DataFolder folder_;
  const double& displaySpeed_;
  RuleFileRecord loaded_{};
  // The explanation on show: a dekiyaku 0..15, kAmeSimaShown, kFukeShown, or -1 for none.
  static constexpr int kAmeSimaShown = 100;
  static constexpr int kFukeShown = 101;
  int explained_ = -1;

  // Each control's object name is its name in the window's design: Check1_0.., Text1_0..,
  // ScoreScroll0.., DekiyakuExplain0.., AmeSimaCheck, AmesimaExplain, Option1_0/1, Label4_0/1,
  // Check2, Command4, SyoriFrame, Option3 (88 each), Option2 (no contest), ComFrame, Com1Frame,
  // Com2Frame, Option4_0..3, Option5_0..3 (人並み, お子様, 名人, 入門), Label1, Label5, Picture1,
  // Label2, Command2 (O.K.), Command3 (キャンセル), Command1 (既定値に戻す), Label3.
  std::array<QCheckBox*, kDekiyakuKinds> dekiyakuEnabled_{};
  std::array<QLineEdit*, kDekiyakuKinds> dekiyakuPoints_{};
  std::array<QScrollBar*, kDekiyakuKinds> pointsBars_{};
  std::array<QPushButton*, kDekiyakuKinds> dekiyakuExplain_{};

  QGroupBox* dekiyakuFrame_ = nullptr;
  QFrame* upperRule_ = nullptr;
  QCheckBox* ameSimaVoiding_ = nullptr;
  QPushButton* ameSimaExplain_ = nullptr;
  QFrame* lowerRule_ = nullptr;
  QFrame* yonmaiBox_ = nullptr;
  std::array<QLabel*, 2> yonmaiSentence_{};
  std::array<QRadioButton*, 2> yonmaiTaker_{};
  QFrame* fukeBox_ = nullptr;
  QCheckBox* fukeCheck_ = nullptr;
  QPushButton* fukeExplain_ = nullptr;
  QGroupBox* fukeSettlementFrame_ = nullptr;
  QRadioButton* fukeEightyEight_ = nullptr;
  QRadioButton* fukeNoContest_ = nullptr;
  QGroupBox* strengthFrame_ = nullptr;
  QGroupBox* com1StrengthFrame_ = nullptr;
  QGroupBox* com2StrengthFrame_ = nullptr;
  std::array<QRadioButton*, kStrengthOptions> com1Strength_{};
  std::array<QRadioButton*, kStrengthOptions> com2Strength_{};
  QLabel* explanationTitle_ = nullptr;
  QLabel* explanationText_ = nullptr;
  PictureBox* exampleCards_ = nullptr;
  QLabel* exampleText_ = nullptr;
  QPushButton* okButton_ = nullptr;
  QPushButton* cancelButton_ = nullptr;
  QPushButton* defaultsButton_ = nullptr;
  QLabel* nextGameNote_ = nullptr;
};

// The numeric value of a points box as the player typed it: half-width or full-width digits, a
// sign, a fraction, surrounding spaces. Nothing when the text is not a number.
std::optional<double> PointsTextValue(const QString& text);

}  // namespace yamagara
