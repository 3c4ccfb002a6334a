// What a screen reader is told a card picture is: an image, not the blank filler that Qt makes
// of a widget it knows nothing of.
#pragma once

namespace yamagara {

// Makes every PictureBox an image to the accessibility interface; once is enough, more is
// harmless.
void InstallPictureAccessibility();

}  // namespace yamagara
