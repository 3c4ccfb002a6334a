// The rule settings window: which dekiyaku count and for how much, the four-card rule, 雨シマ
// voiding, fuke and its settlement, the computer players' strengths, and an explanation of each
// with example cards. It edits only the "Rule" file, so a game in progress keeps its rules.
#pragma once

#include <QPointer>
#include <array>
#include <filesystem>
#include <optional>

#include "model/players.h"
#include "model/rules.h"
#include "windows/window_layout.h"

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

class PictureBox;
struct DekiyakuExplanation;
struct TextExplanation;

class RuleEstablish : public GameDialog {
  Q_OBJECT

 public:
  // `displaySpeed` is the game's speed; "O.K." writes its value at that moment with the rules.
  RuleEstablish(QWidget* mainWindow, const std::filesystem::path& appPath,
                const double& displaySpeed);

  // Places and sizes every control and centres the window (again on every opening).
  void LayoutRuleEstablish();

  // Puts the record's rules into the controls; the two rule check boxes' handlers run as they
  // change, exactly as they would under the player's hand.
  void FillFrom(const RuleFileRecord& record);

  void SetAppPath(const std::filesystem::path& appPath) { appPath_ = appPath; }

 private:
  void CreateControls();
  void OnScoreScrollChange(int i, int position);
  void OnAmeSimaCheckClick(bool ticked);
  void OnCheck2Click(bool ticked);
  void OnOk();
  void OnDefaults();
  void ShowDekiyakuExample(int i);
  void ShowTextExplanation(const TextExplanation& e);
  RuleSettingsValues ValuesFromControls() const;

  std::filesystem::path appPath_;
  const double& displaySpeed_;
  RuleFileRecord loaded_{};

  std::array<QCheckBox*, kDekiyakuKinds> check1_{};
  std::array<QLineEdit*, kDekiyakuKinds> text1_{};
  std::array<QScrollBar*, kDekiyakuKinds> scoreScroll_{};
  std::array<QPushButton*, kDekiyakuKinds> dekiyakuExplain_{};

  QGroupBox* dekiyakuFrame_ = nullptr;
  QFrame* upperRule_ = nullptr;
  QCheckBox* ameSimaCheck_ = nullptr;
  QPushButton* amesimaExplain_ = nullptr;
  QFrame* lowerRule_ = nullptr;
  QFrame* option1Box_ = nullptr;
  std::array<QLabel*, 2> label4_{};
  std::array<QRadioButton*, 2> option1_{};
  QFrame* fukeBox_ = nullptr;
  QCheckBox* check2_ = nullptr;
  QPushButton* command4_ = nullptr;
  QGroupBox* syoriFrame_ = nullptr;
  QRadioButton* option3_ = nullptr;
  QRadioButton* option2_ = nullptr;
  QGroupBox* comFrame_ = nullptr;
  QGroupBox* com1Frame_ = nullptr;
  QGroupBox* com2Frame_ = nullptr;
  std::array<QRadioButton*, 2> option4_{};
  std::array<QRadioButton*, 2> option5_{};
  QLabel* label1_ = nullptr;
  QLabel* label5_ = nullptr;
  PictureBox* picture1_ = nullptr;
  QLabel* label2_ = nullptr;
  QPushButton* command2_ = nullptr;
  QPushButton* command3_ = nullptr;
  QPushButton* command1_ = nullptr;
  QLabel* label3_ = nullptr;
};

// The numeric value of a points box as the player typed it: half-width or full-width digits, a
// sign, a fraction, surrounding spaces. Nothing when the text is not a number.
std::optional<double> PointsTextValue(const QString& text);

}  // namespace yamagara
