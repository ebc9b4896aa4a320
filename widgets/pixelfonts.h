// Forms are laid out for 96 dots per inch in the game's face: their fonts become that face at those pixel heights.
#pragma once

class QWidget;

// Turns every font set on the form and its children into the game's face (GameFontFamily) at
// the pixel height its point size has at 96 dots per inch, so text fits the fixed layouts
// whatever the screen's resolution and whichever faces the system maps the forms' names to.
void UsePixelFonts(QWidget *form);
