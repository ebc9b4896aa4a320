// What a screen reader is told about the score sheet's labels: rows and totals as name and value.
#pragma once

class Label;
class QString;
class SheetFocus;

namespace SheetAccessible {

// Makes the sheet and its labels answer through the faces below; safe to call more than once.
void Install(SheetFocus *sheet);

// The caption speaks for its line: its text is the name and this is the value (and, for
// AT-SPI, the description). A change is announced to the screen reader.
void SetValue(Label *caption, const QString &value);
// A row the player can score, and so a keyboard stop.
void SetScoringRow(Label *caption);
// The row under the sheet's focus mark while the sheet has the keyboard focus.
void SetFocused(Label *caption, bool focused);
// A number that its caption already says, kept out of the screen reader's way.
void SetSpokenByCaption(Label *value);
// Tells the screen reader the focus is on this row now.
void AnnounceFocus(Label *caption);

} // namespace SheetAccessible
