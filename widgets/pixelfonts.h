// Forms are laid out for 96 dots per inch: their point sizes become those pixel heights.
#pragma once

class QWidget;

// Maps the classic face names the forms ask for to similar faces installed here.
void InstallFontSubstitutes();

// Turns every point-sized font set on the form and its children into the pixel height it
// has at 96 dots per inch, so text fits the fixed layouts whatever the screen's resolution.
void UsePixelFonts(QWidget *form);
