// Texts kept inside the controls the windows place at fixed sizes: an English text is often
// wider than the Japanese the control was made for, and is then drawn in a smaller size of the
// same face, as the records window does with a long value.
#pragma once

#include <QFont>
#include <QString>
#include <QStringList>

class QWidget;

namespace yamagara {

// Whether the text of a label, button, check box, option button or frame title lies inside its
// control at its font: every line within the width (a word-wrapped label's lines within its
// height too). Controls of another kind, and empty or rich texts, fit.
bool TextFits(const QWidget* control);

// The controls under `root` (itself included) whose texts do not fit, each named by its object
// name and its text; hidden controls are passed over.
QStringList TextsNotFitting(const QWidget* root);

// `control` in `designed`, or outside Japanese, where its text does not fit in it, in a smaller
// size of it.
void FitText(QWidget* control, const QFont& designed);

// Outside Japanese, each control under `root` whose text does not fit has its font made smaller
// in half points until it fits (never below 4 points); in Japanese, and for a text that fits,
// the designed size stays (and comes back to a control made smaller before).
void FitTexts(QWidget* root);

}  // namespace yamagara
