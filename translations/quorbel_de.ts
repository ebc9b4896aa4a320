<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>AdviceTable</name>
    <message>
        <location filename="../advisor/advicetable.cpp" line="+87"/>
        <source>it is not an advice file</source>
        <translation>sie ist keine Beraterdatei</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>it is made for another version of the game</source>
        <translation>sie ist für eine andere Version des Spiels gemacht</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>it is solved for other rules</source>
        <translation>sie ist für andere Regeln berechnet</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>its table has another shape</source>
        <translation>ihre Tabelle hat eine andere Form</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>%1 cannot be read: %2</source>
        <translation>%1 kann nicht gelesen werden: %2</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1 is damaged: it has %2 bytes instead of %3</source>
        <translation>%1 ist beschädigt: sie hat %2 Bytes statt %3</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>%1 is damaged: it ends before its values do</source>
        <translation>%1 ist beschädigt: sie endet vor ihren Werten</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1 cannot be used: %2</source>
        <translation>%1 kann nicht verwendet werden: %2</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1 is damaged: its values do not match their check</source>
        <translation>%1 ist beschädigt: ihre Werte passen nicht zu ihrer Prüfsumme</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1 is damaged: it holds values that are not numbers</source>
        <translation>%1 ist beschädigt: sie enthält Werte, die keine Zahlen sind</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>%1 cannot be written: %2</source>
        <translation>%1 kann nicht geschrieben werden: %2</translation>
    </message>
</context>
<context>
    <name>DiceView</name>
    <message>
        <location filename="../forms/diceview.cpp" line="+10"/>
        <source>one</source>
        <translation>eine Eins</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>two</source>
        <translation>eine Zwei</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>three</source>
        <translation>eine Drei</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>four</source>
        <translation>eine Vier</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>five</source>
        <translation>eine Fünf</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>six</source>
        <translation>eine Sechs</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Die %1 shows %2, held</source>
        <translation>Würfel %1 zeigt %2, gehalten</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Die %1 shows %2</source>
        <translation>Würfel %1 zeigt %2</translation>
    </message>
</context>
<context>
    <name>EndOfGamePresenter</name>
    <message>
        <location filename="../forms/endofgamepresenter.cpp" line="+25"/>
        <source>High Score!</source>
        <translation>Neuer Bestwert!</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Please enter your name:</source>
        <translation>Bitte gib deinen Namen ein:</translation>
    </message>
</context>
<context>
    <name>ExpectationChart</name>
    <message>
        <location filename="../widgets/expectationchart.cpp" line="+20"/>
        <source>Expected final total after each turn</source>
        <translation>Erwartete Endsumme nach jeder Runde</translation>
    </message>
    <message>
        <location line="+43"/>
        <source>start</source>
        <translation>Start</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>turn %1</source>
        <translation>Runde %1</translation>
    </message>
</context>
<context>
    <name>GameResults</name>
    <message>
        <location filename="../store/gameresults.cpp" line="+52"/>
        <source>This game could not be added to the statistics.</source>
        <translation>Dieses Spiel konnte nicht in die Statistik aufgenommen werden.</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>The new high score could not be saved.</source>
        <translation>Der neue Bestwert konnte nicht gespeichert werden.</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>The scores and statistics could not be reset.</source>
        <translation>Bestenliste und Statistik konnten nicht zurückgesetzt werden.</translation>
    </message>
</context>
<context>
    <name>GameSession</name>
    <message>
        <location filename="../session/gamesession.cpp" line="+143"/>
        <source>Another program still holds the scores file, so the last game&apos;s result could not be saved.</source>
        <translation>Ein anderes Programm hält die Punktedatei noch fest, daher konnte das Ergebnis des letzten Spiels nicht gespeichert werden.</translation>
    </message>
    <message>
        <location line="+115"/>
        <source>Another program is using the scores file. This game&apos;s result is kept and will be saved as soon as the file is free.</source>
        <translation>Ein anderes Programm benutzt die Punktedatei. Das Ergebnis dieses Spiels bleibt erhalten und wird gespeichert, sobald die Datei frei ist.</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Another program is using the scores file. Please try again in a moment.</source>
        <translation>Ein anderes Programm benutzt die Punktedatei. Bitte versuche es gleich noch einmal.</translation>
    </message>
</context>
<context>
    <name>HelpFindBar</name>
    <message>
        <location filename="../platform/help/helpfindbar.cpp" line="+19"/>
        <location line="+1"/>
        <source>Find in page</source>
        <translation>Auf der Seite suchen</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&amp;Find:</source>
        <translation>&amp;Suchen:</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Previous (Shift+Enter)</source>
        <translation>Zurück (Umschalt+Eingabe)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Previous</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Next (Enter)</source>
        <translation>Weiter (Eingabe)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Next</source>
        <translation>Weiter</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Close the find bar (Esc)</source>
        <translation>Suchleiste schließen (Esc)</translation>
    </message>
    <message>
        <location line="+71"/>
        <source>Not found</source>
        <translation>Nicht gefunden</translation>
    </message>
</context>
<context>
    <name>HelpViewer</name>
    <message>
        <location filename="../platform/help/helpviewer.cpp" line="+76"/>
        <source>The help file %1 is damaged.</source>
        <translation>Die Hilfedatei %1 ist beschädigt.</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Quorbel Deluxe Help</source>
        <translation>Quorbel Deluxe – Hilfe</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Help page</source>
        <translation>Hilfeseite</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Contents</source>
        <translation>Inhalt</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Back</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Forward</source>
        <translation>Vorwärts</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Navigation</source>
        <translation>Navigation</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Find</source>
        <translation>Suchen</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Find Next</source>
        <translation>Weitersuchen</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Find Previous</source>
        <translation>Rückwärts suchen</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
</context>
<context>
    <name>HintMark</name>
    <message>
        <location filename="../forms/hintmark.cpp" line="+26"/>
        <location line="+65"/>
        <source>Hint</source>
        <translation>Tipp</translation>
    </message>
    <message>
        <location line="-50"/>
        <source>No hint: advice is unavailable</source>
        <translation>Kein Tipp: kein Rat verfügbar</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>No hint: the game is over</source>
        <translation>Kein Tipp: Das Spiel ist vorbei</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Roll</source>
        <translation>Würfeln</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Score %1</source>
        <translation>%1 eintragen</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Keep none, roll all five</source>
        <translation>Keinen halten, alle fünf würfeln</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Keep %1, dice %2</source>
        <translation>%1 halten, Würfel %2</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Hint: %1</source>
        <translation>Tipp: %1</translation>
    </message>
</context>
<context>
    <name>RegularFile</name>
    <message>
        <location filename="../platform/files/regularfile.cpp" line="+38"/>
        <source>it is not a regular file</source>
        <translation>sie ist keine gewöhnliche Datei</translation>
    </message>
</context>
<context>
    <name>RunGuarded</name>
    <message>
        <location filename="../widgets/guard.cpp" line="+19"/>
        <source>An unexpected error occurred.</source>
        <translation>Ein unerwarteter Fehler ist aufgetreten.</translation>
    </message>
</context>
<context>
    <name>SheetFocus</name>
    <message>
        <location filename="../sheet/sheetfocus.cpp" line="+39"/>
        <source>Score sheet</source>
        <translation>Spielblock</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>open</source>
        <translation>offen</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>offers %1</source>
        <translation>bietet %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <location line="+5"/>
        <source>crossed out</source>
        <translation>gestrichen</translation>
    </message>
    <message>
        <location line="-5"/>
        <source>scored %1</source>
        <translation>eingetragen %1</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Roll %1 of %2</source>
        <translation>Wurf %1 von %2</translation>
    </message>
</context>
<context>
    <name>SheetView</name>
    <message>
        <location filename="../forms/sheetview.cpp" line="+61"/>
        <source>Bonus (%1)</source>
        <translation>Bonus (%1)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Bonus</source>
        <translation>Bonus</translation>
    </message>
</context>
<context>
    <name>Store</name>
    <message>
        <location filename="../store/gameresults.cpp" line="-49"/>
        <location filename="../store/settings.cpp" line="+116"/>
        <source>The registry key cannot be opened</source>
        <translation>Der Registrierungsschlüssel kann nicht geöffnet werden</translation>
    </message>
    <message>
        <location filename="../store/registry.cpp" line="+63"/>
        <source>Failed to create registry key</source>
        <translation>Der Registrierungsschlüssel konnte nicht angelegt werden</translation>
    </message>
    <message>
        <location line="+71"/>
        <source>No registry key is open</source>
        <translation>Kein Registrierungsschlüssel ist geöffnet</translation>
    </message>
    <message>
        <location line="+183"/>
        <source>The registry store cannot be opened</source>
        <translation>Der Registrierungsspeicher kann nicht geöffnet werden</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The registry store cannot be written</source>
        <translation>In den Registrierungsspeicher kann nicht geschrieben werden</translation>
    </message>
    <message>
        <location line="-9"/>
        <source>A registry transaction is already open</source>
        <translation>Eine Registrierungstransaktion ist bereits offen</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>No registry transaction is open</source>
        <translation>Keine Registrierungstransaktion ist offen</translation>
    </message>
    <message>
        <location filename="../store/storeconnection.cpp" line="+65"/>
        <source>The registry store file is damaged</source>
        <translation>Die Datei des Registrierungsspeichers ist beschädigt</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>The registry store file belongs to another program</source>
        <translation>Die Datei des Registrierungsspeichers gehört zu einem anderen Programm</translation>
    </message>
</context>
<context>
    <name>TAboutForm</name>
    <message>
        <location filename="../forms/AboutFM.ui" line="+33"/>
        <source>About</source>
        <translation>Info</translation>
    </message>
    <message>
        <location line="+81"/>
        <source>Quorbel Deluxe</source>
        <translation>Quorbel Deluxe</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Version</source>
        <translation>Version</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Copyright © 2026 Tamberlyn Software</source>
        <translation>Copyright © 2026 Tamberlyn Software</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Visit Home Page</source>
        <translation>Homepage besuchen</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Opens the home page in the web browser</source>
        <translation>Öffnet die Homepage im Webbrowser</translation>
    </message>
    <message>
        <location line="+50"/>
        <source>Send Email</source>
        <translation>E-Mail senden</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Writes an e-mail to the makers&apos; support</source>
        <translation>Schreibt eine E-Mail an den Support der Hersteller</translation>
    </message>
    <message>
        <location line="+47"/>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <location filename="../forms/aboutfm.cpp" line="+39"/>
        <source>Version %1</source>
        <translation>Version %1</translation>
    </message>
</context>
<context>
    <name>TAdvisorForm</name>
    <message>
        <location filename="../forms/AdvisorFM.ui" line="+21"/>
        <source>Advisor</source>
        <translation>Berater</translation>
    </message>
    <message>
        <location line="+37"/>
        <source>&amp;Choices, with what each costs against the best:</source>
        <translation>&amp;Möglichkeiten, jeweils mit ihren Kosten gegenüber der besten:</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Choices</source>
        <translation>Möglichkeiten</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Choice</source>
        <translation>Möglichkeit</translation>
    </message>
    <message>
        <location line="+5"/>
        <location line="+88"/>
        <source>Cost</source>
        <translation>Kosten</translation>
    </message>
    <message>
        <location line="-83"/>
        <source>Note</source>
        <translation>Hinweis</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Show &amp;all choices</source>
        <translation>&amp;Alle Möglichkeiten zeigen</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>The game just played</source>
        <translation>Das gerade gespielte Spiel</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>Turns</source>
        <translation>Runden</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Turn</source>
        <translation>Runde</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Scored</source>
        <translation>Eingetragen</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Costliest choice</source>
        <translation>Teuerste Entscheidung</translation>
    </message>
    <message>
        <location filename="../forms/advisorfm.cpp" line="+93"/>
        <source>Score %1</source>
        <translation>%1 eintragen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Keep none</source>
        <translation>Keinen halten</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Keep %1</source>
        <translation>%1 halten</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>After roll %1: %2, best %3 (%4)</source>
        <translation>Nach Wurf %1: %2, am besten %3 (%4)</translation>
    </message>
    <message>
        <location line="+36"/>
        <source>Advice is unavailable: %1</source>
        <translation>Kein Rat verfügbar: %1</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Expected final total with best play: %1</source>
        <translation>Erwartete Endsumme bei bestem Spiel: %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Best move: Roll</source>
        <translation>Bester Zug: Würfeln</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Best move: %1</source>
        <translation>Bester Zug: %1</translation>
    </message>
    <message>
        <location line="+40"/>
        <source>equally good</source>
        <translation>gleich gut</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>your holds</source>
        <translation>deine Auswahl</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>best</source>
        <translation>beste</translation>
    </message>
    <message>
        <location line="+37"/>
        <source>%1&#xa0;%2</source>
        <translation>%1&#xa0;%2</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Best play ends this turn in %1</source>
        <translation>Bei bestem Spiel endet diese Runde mit %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Bonus %1</source>
        <translation>Bonus %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1; bonus %2</source>
        <translation>%1; Bonus %2</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>%1 ends this turn in %2</source>
        <translation>%1: Diese Runde endet mit %2</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>bonus %1 → %2</source>
        <translation>Bonus %1 → %2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>%1 %2</source>
        <translation>%1 %2</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>all best</source>
        <translation>alle am besten</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Every choice was the best one.</source>
        <translation>Jede Entscheidung war die beste.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The costliest turn was turn %1 (%2): %3.</source>
        <translation>Die teuerste Runde war Runde %1 (%2): %3.</translation>
    </message>
    <message>
        <location line="-142"/>
        <source>You scored %1; the best choice was %2; it cost %3 points.</source>
        <translation>Du hast %1 gewählt; am besten war %2; das kostete %3 Punkte.</translation>
    </message>
    <message>
        <location line="+106"/>
        <source>%1; %2</source>
        <translation>%1; %2</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Final total: %1</source>
        <translation>Endsumme: %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cost of your choices: %1 points</source>
        <translation>Kosten deiner Entscheidungen: %1 Punkte</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Luck: %1%2 points</source>
        <translation>Glück: %1%2 Punkte</translation>
    </message>
</context>
<context>
    <name>TFormScore</name>
    <message>
        <location filename="../forms/ScoreFM.ui" line="+33"/>
        <source>Quorbel Deluxe</source>
        <translation>Quorbel Deluxe</translation>
    </message>
    <message>
        <location line="+59"/>
        <source>Left Total</source>
        <translation>Summe links</translation>
    </message>
    <message>
        <location line="+120"/>
        <source>Right Total</source>
        <translation>Summe rechts</translation>
    </message>
    <message>
        <location line="+120"/>
        <source>Bonus Quorbel</source>
        <translation>Bonus-Quorbel</translation>
    </message>
    <message>
        <location line="+177"/>
        <source>Game Total</source>
        <translation>Endsumme</translation>
    </message>
    <message>
        <location line="+76"/>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
</context>
<context>
    <name>THighScoresForm</name>
    <message>
        <location filename="../forms/HighScoresFM.ui" line="+33"/>
        <source>Scores &amp; Stats</source>
        <translation>Bestenliste &amp; Statistik</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>High Scores</source>
        <translation>Bestenliste</translation>
    </message>
    <message>
        <location line="+663"/>
        <source>Statistics</source>
        <translation>Statistik</translation>
    </message>
    <message>
        <location line="+56"/>
        <source>Games Played</source>
        <translation>Gespielte Spiele</translation>
    </message>
    <message>
        <location line="+120"/>
        <source>Avg. Score/Game</source>
        <translation>Ø Punkte/Spiel</translation>
    </message>
    <message>
        <location line="+120"/>
        <source>Avg. Quorbel/Game</source>
        <translation>Ø Quorbel/Spiel</translation>
    </message>
    <message>
        <location line="+120"/>
        <source>Highest Left Total</source>
        <translation>Beste Summe links</translation>
    </message>
    <message>
        <location line="+120"/>
        <source>Highest Right Total</source>
        <translation>Beste Summe rechts</translation>
    </message>
    <message>
        <location line="+120"/>
        <source>Highest Bonus Quorbel</source>
        <translation>Bestes Bonus-Quorbel</translation>
    </message>
    <message>
        <location line="+120"/>
        <source>Quorbels in One Roll</source>
        <translation>Quorbel ohne Halten</translation>
    </message>
    <message>
        <location line="+77"/>
        <source>&amp;Reset</source>
        <translation>&amp;Löschen</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <location filename="../forms/highscoresfm.cpp" line="+105"/>
        <source>Confirmation</source>
        <translation>Bestätigung</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Reset all scores and statistics?</source>
        <translation>Bestenliste und Statistik ganz löschen?</translation>
    </message>
</context>
<context>
    <name>TMainForm</name>
    <message>
        <location filename="../forms/MainFM.ui" line="+14"/>
        <source>Quorbel Deluxe</source>
        <translation>Quorbel Deluxe</translation>
    </message>
    <message>
        <location line="+63"/>
        <source>Total</source>
        <translation>Total</translation>
    </message>
    <message>
        <location line="+124"/>
        <source>Bonus (-63)</source>
        <translation>Bonus (-63)</translation>
    </message>
    <message>
        <location line="+124"/>
        <source>Game Total</source>
        <translation>Endsumme</translation>
    </message>
    <message>
        <location line="+153"/>
        <source>Hold die 1</source>
        <translation>Würfel 1 halten</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Hold die 2</source>
        <translation>Würfel 2 halten</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Hold die 3</source>
        <translation>Würfel 3 halten</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Hold die 4</source>
        <translation>Würfel 4 halten</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Hold die 5</source>
        <translation>Würfel 5 halten</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>Turn progress</source>
        <translation>Spielfortschritt</translation>
    </message>
    <message>
        <location line="+57"/>
        <source>Roll #</source>
        <translation>Wurf</translation>
    </message>
    <message>
        <location line="+80"/>
        <source>&amp;Roll</source>
        <translation>&amp;Würfeln</translation>
    </message>
    <message>
        <location line="+69"/>
        <source>Ace</source>
        <translation>Einser</translation>
    </message>
    <message>
        <location line="+66"/>
        <source>Two</source>
        <translation>Zweier</translation>
    </message>
    <message>
        <location line="+66"/>
        <source>Three</source>
        <translation>Dreier</translation>
    </message>
    <message>
        <location line="+66"/>
        <source>Four</source>
        <translation>Vierer</translation>
    </message>
    <message>
        <location line="+66"/>
        <source>Five</source>
        <translation>Fünfer</translation>
    </message>
    <message>
        <location line="+66"/>
        <source>Six</source>
        <translation>Sechser</translation>
    </message>
    <message>
        <location line="+490"/>
        <source>3 of a Kind</source>
        <translation>Dreierpasch</translation>
    </message>
    <message>
        <location line="+66"/>
        <source>4 of a Kind</source>
        <translation>Viererpasch</translation>
    </message>
    <message>
        <location line="+66"/>
        <source>Full House</source>
        <translation>Full House</translation>
    </message>
    <message>
        <location line="+66"/>
        <source>Small Straight</source>
        <translation>Kleine Straße</translation>
    </message>
    <message>
        <location line="+66"/>
        <source>Large Straight</source>
        <translation>Große Straße</translation>
    </message>
    <message>
        <location line="+66"/>
        <source>Quorbel</source>
        <translation>Quorbel</translation>
    </message>
    <message>
        <location line="+66"/>
        <source>Chance</source>
        <translation>Chance</translation>
    </message>
    <message>
        <location line="+559"/>
        <source>Bonus Quorbel</source>
        <translation>Bonus-Quorbel</translation>
    </message>
    <message>
        <location line="+95"/>
        <source>&amp;Game</source>
        <translation>&amp;Spiel</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>&amp;Tools</source>
        <translation>E&amp;xtras</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <location line="+34"/>
        <source>New Game</source>
        <translation>Neues Spiel</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Undo Last</source>
        <translation>Rückgängig</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>High Scores/Statistics</source>
        <translation>Bestenliste/Statistik</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Exit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Advisor</source>
        <translation>Berater</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Hint</source>
        <translation>Tipp</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Options</source>
        <translation>Optionen</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Help Contents</source>
        <translation>Hilfethemen</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>About</source>
        <translation>Info</translation>
    </message>
    <message>
        <location filename="../forms/mainfm.cpp" line="+271"/>
        <source>%1 of %2 turns played</source>
        <translation>%1 von %2 Runden gespielt</translation>
    </message>
</context>
<context>
    <name>TOptionsForm</name>
    <message>
        <location filename="../forms/OptionsFM.ui" line="+21"/>
        <source>Options</source>
        <translation>Optionen</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Sounds</source>
        <translation>Klänge</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Roll</source>
        <translation>Wurf</translation>
    </message>
    <message>
        <location line="+26"/>
        <location line="+70"/>
        <location line="+70"/>
        <location line="+70"/>
        <source>Select WAV file...</source>
        <translation>WAV-Datei wählen …</translation>
    </message>
    <message>
        <location line="-188"/>
        <location line="+70"/>
        <location line="+70"/>
        <location line="+70"/>
        <source>Play WAV file</source>
        <translation>WAV-Datei abspielen</translation>
    </message>
    <message>
        <location line="-188"/>
        <source>Quorbel</source>
        <translation>Quorbel</translation>
    </message>
    <message>
        <location line="+70"/>
        <source>High Score</source>
        <translation>Bestwert</translation>
    </message>
    <message>
        <location line="+70"/>
        <source>Game Finished</source>
        <translation>Spielende</translation>
    </message>
    <message>
        <location line="+71"/>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>&amp;Cancel</source>
        <translation>A&amp;bbruch</translation>
    </message>
    <message>
        <location filename="../forms/optionsfm.cpp" line="+123"/>
        <source>Select Sound File</source>
        <translation>Klangdatei wählen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Wave Files (*.wav)</source>
        <translation>Wave-Dateien (*.wav)</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Sound file does not exist: </source>
        <translation>Die Klangdatei gibt es nicht: </translation>
    </message>
</context>
</TS>
