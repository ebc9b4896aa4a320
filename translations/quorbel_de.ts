<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>AdviceTable</name>
    <message>
        <source>it is not an advice file</source>
        <translation>sie ist keine Beraterdatei</translation>
    </message>
    <message>
        <source>it is made for another version of the game</source>
        <translation>sie ist für eine andere Version des Spiels gemacht</translation>
    </message>
    <message>
        <source>it is solved for other rules</source>
        <translation>sie ist für andere Regeln berechnet</translation>
    </message>
    <message>
        <source>its table has another shape</source>
        <translation>ihre Tabelle hat eine andere Form</translation>
    </message>
    <message>
        <source>%1 cannot be read: %2</source>
        <translation>%1 kann nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>%1 is damaged: it has %2 bytes instead of %3</source>
        <translation>%1 ist beschädigt: sie hat %2 Bytes statt %3</translation>
    </message>
    <message>
        <source>%1 is damaged: it ends before its values do</source>
        <translation>%1 ist beschädigt: sie endet vor ihren Werten</translation>
    </message>
    <message>
        <source>%1 cannot be used: %2</source>
        <translation>%1 kann nicht verwendet werden: %2</translation>
    </message>
    <message>
        <source>%1 is damaged: its values do not match their check</source>
        <translation>%1 ist beschädigt: ihre Werte passen nicht zu ihrer Prüfsumme</translation>
    </message>
    <message>
        <source>%1 is damaged: it holds values that are not numbers</source>
        <translation>%1 ist beschädigt: sie enthält Werte, die keine Zahlen sind</translation>
    </message>
    <message>
        <source>%1 cannot be written: %2</source>
        <translation>%1 kann nicht geschrieben werden: %2</translation>
    </message>
</context>
<context>
    <name>BestPlay</name>
    <message>
        <source>not a file of best play&apos;s figures</source>
        <translation>keine Datei mit den Zahlen zum optimalen Spiel</translation>
    </message>
    <message>
        <source>a line of best play&apos;s figures is damaged</source>
        <translation>eine Zeile der Zahlen zum optimalen Spiel ist beschädigt</translation>
    </message>
    <message>
        <source>best play&apos;s figures are incomplete</source>
        <translation>die Zahlen zum optimalen Spiel sind unvollständig</translation>
    </message>
</context>
<context>
    <name>CueSounds</name>
    <message>
        <source>Sounds cannot be played: the sound module (%1 in the folder &quot;modules&quot; beside the game) is missing or damaged.</source>
        <translation>Klänge können nicht abgespielt werden: Das Klangmodul (%1 im Ordner „modules“ neben dem Spiel) fehlt oder ist beschädigt.</translation>
    </message>
</context>
<context>
    <name>DiceView</name>
    <message>
        <source>one</source>
        <translation>eine Eins</translation>
    </message>
    <message>
        <source>two</source>
        <translation>eine Zwei</translation>
    </message>
    <message>
        <source>three</source>
        <translation>eine Drei</translation>
    </message>
    <message>
        <source>four</source>
        <translation>eine Vier</translation>
    </message>
    <message>
        <source>five</source>
        <translation>eine Fünf</translation>
    </message>
    <message>
        <source>six</source>
        <translation>eine Sechs</translation>
    </message>
    <message>
        <source>Die %1 shows %2, held</source>
        <translation>Würfel %1 zeigt %2, gehalten</translation>
    </message>
    <message>
        <source>Die %1 shows %2</source>
        <translation>Würfel %1 zeigt %2</translation>
    </message>
</context>
<context>
    <name>EndOfGamePresenter</name>
    <message>
        <source>High Score!</source>
        <translation>Neuer Bestwert!</translation>
    </message>
    <message>
        <source>Please enter your name:</source>
        <translation>Bitte gib deinen Namen ein:</translation>
    </message>
    <message>
        <source>This game could not be added to the statistics.</source>
        <translation>Dieses Spiel konnte nicht in die Statistik aufgenommen werden.</translation>
    </message>
    <message>
        <source>The new high score could not be saved.</source>
        <translation>Der neue Bestwert konnte nicht gespeichert werden.</translation>
    </message>
    <message>
        <source>Another program is using the scores file. This game&apos;s result is kept and will be saved as soon as the file is free.</source>
        <translation>Ein anderes Programm benutzt die Punktedatei. Das Ergebnis dieses Spiels bleibt erhalten und wird gespeichert, sobald die Datei frei ist.</translation>
    </message>
    <message>
        <source>Another program is using the scores file. This game&apos;s result will be saved as soon as the file is free, but only while the game is running: it could not be kept beside the file.</source>
        <translation>Ein anderes Programm benutzt die Punktedatei. Das Ergebnis dieses Spiels wird gespeichert, sobald die Datei frei ist, aber nur solange das Spiel läuft: Es konnte nicht neben der Datei aufbewahrt werden.</translation>
    </message>
    <message>
        <source>Another program still holds the scores file, so the last game&apos;s result could not be saved.</source>
        <translation>Ein anderes Programm hält die Punktedatei noch fest, daher konnte das Ergebnis des letzten Spiels nicht gespeichert werden.</translation>
    </message>
    <message>
        <source>The results kept while the scores file was busy could not be read, so their file has been set aside. Everything saved in the scores file is as it was.</source>
        <translation>Die Ergebnisse, die aufbewahrt wurden, während die Punktedatei belegt war, konnten nicht gelesen werden; ihre Datei wurde beiseitegelegt. Alles in der Punktedatei Gespeicherte ist unverändert.</translation>
    </message>
    <message>
        <source>The history of games played could not take this game, so it has been kept aside in the store and a new history starts with this game.</source>
        <translation>Der Verlauf der gespielten Spiele konnte dieses Spiel nicht aufnehmen. Er wurde im Registrierungsspeicher beiseitegelegt, und mit diesem Spiel beginnt ein neuer Verlauf.</translation>
    </message>
    <message>
        <source>This game is not added to the history of games played. Its statistics and scores are saved as always.</source>
        <translation>Dieses Spiel wird nicht in den Verlauf der gespielten Spiele aufgenommen. Statistik und Punkte werden wie immer gespeichert.</translation>
    </message>
</context>
<context>
    <name>ExpectationChart</name>
    <message>
        <source>Expected final total after each turn</source>
        <translation>Erwartete Endsumme nach jeder Runde</translation>
    </message>
    <message>
        <source>start</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>turn %1</source>
        <translation>Runde %1</translation>
    </message>
</context>
<context>
    <name>HelpFindBar</name>
    <message>
        <source>Find in page</source>
        <translation>Auf der Seite suchen</translation>
    </message>
    <message>
        <source>&amp;Find:</source>
        <translation>&amp;Suchen:</translation>
    </message>
    <message>
        <source>Previous (Shift+Enter)</source>
        <translation>Zurück (Umschalt+Eingabe)</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>Next (Enter)</source>
        <translation>Weiter (Eingabe)</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Weiter</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Close the find bar (Esc)</source>
        <translation>Suchleiste schließen (Esc)</translation>
    </message>
    <message>
        <source>Not found</source>
        <translation>Nicht gefunden</translation>
    </message>
</context>
<context>
    <name>HelpViewer</name>
    <message>
        <source>The help file %1 is damaged.</source>
        <translation>Die Hilfedatei %1 ist beschädigt.</translation>
    </message>
    <message>
        <source>Quorbel Deluxe Help</source>
        <translation>Quorbel Deluxe – Hilfe</translation>
    </message>
    <message>
        <source>Help page</source>
        <translation>Hilfeseite</translation>
    </message>
    <message>
        <source>Contents</source>
        <translation>Inhalt</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Vorwärts</translation>
    </message>
    <message>
        <source>Navigation</source>
        <translation>Navigation</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>Suchen</translation>
    </message>
    <message>
        <source>Find Next</source>
        <translation>Weitersuchen</translation>
    </message>
    <message>
        <source>Find Previous</source>
        <translation>Rückwärts suchen</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>The help file %1 is missing or damaged, so the English help is shown.</source>
        <translation>Die Hilfedatei %1 fehlt oder ist beschädigt, daher wird die englische Hilfe gezeigt.</translation>
    </message>
</context>
<context>
    <name>HintMark</name>
    <message>
        <source>Hint</source>
        <translation>Tipp</translation>
    </message>
    <message>
        <source>No hint: advice is unavailable</source>
        <translation>Kein Tipp: kein Rat verfügbar</translation>
    </message>
    <message>
        <source>No hint: the game is over</source>
        <translation>Kein Tipp: Das Spiel ist vorbei</translation>
    </message>
    <message>
        <source>Roll</source>
        <translation>Würfeln</translation>
    </message>
    <message>
        <source>Score %1</source>
        <translation>%1 eintragen</translation>
    </message>
    <message>
        <source>Keep none, roll all five</source>
        <translation>Keinen halten, alle fünf würfeln</translation>
    </message>
    <message>
        <source>Keep %1, dice %2</source>
        <translation>%1 halten, Würfel %2</translation>
    </message>
    <message>
        <source>Hint: %1</source>
        <translation>Tipp: %1</translation>
    </message>
</context>
<context>
    <name>Language</name>
    <message>
        <source>The translation %1 is missing or damaged, so the game speaks English.</source>
        <translation>Die Übersetzung %1 fehlt oder ist beschädigt, daher spricht das Spiel Englisch.</translation>
    </message>
</context>
<context>
    <name>ProgramHelp</name>
    <message>
        <source>The help cannot be opened: its module (%1 in the folder &quot;modules&quot; beside the game) is missing or damaged.</source>
        <translation>Die Hilfe kann nicht geöffnet werden: Ihr Modul (%1 im Ordner „modules“ neben dem Spiel) fehlt oder ist beschädigt.</translation>
    </message>
</context>
<context>
    <name>RegularFile</name>
    <message>
        <source>it is not a regular file</source>
        <translation>sie ist keine gewöhnliche Datei</translation>
    </message>
</context>
<context>
    <name>RunGuarded</name>
    <message>
        <source>An unexpected error occurred.</source>
        <translation>Ein unerwarteter Fehler ist aufgetreten.</translation>
    </message>
    <message>
        <source>The change could not be saved.</source>
        <translation>Die Änderung konnte nicht gespeichert werden.</translation>
    </message>
</context>
<context>
    <name>SheetFocus</name>
    <message>
        <source>Score sheet</source>
        <translation>Spielblock</translation>
    </message>
    <message>
        <source>open</source>
        <translation>offen</translation>
    </message>
    <message>
        <source>offers %1</source>
        <translation>bietet %1</translation>
    </message>
    <message>
        <source>crossed out</source>
        <translation>gestrichen</translation>
    </message>
    <message>
        <source>scored %1</source>
        <translation>eingetragen %1</translation>
    </message>
    <message>
        <source>Roll %1 of %2</source>
        <translation>Wurf %1 von %2</translation>
    </message>
</context>
<context>
    <name>SheetView</name>
    <message>
        <source>Bonus (%1)</source>
        <translation>Bonus (%1)</translation>
    </message>
    <message>
        <source>Bonus</source>
        <translation>Bonus</translation>
    </message>
</context>
<context>
    <name>StatisticsCharts</name>
    <message>
        <source>Game</source>
        <translation>Spiel</translation>
    </message>
    <message>
        <source>Points</source>
        <translation>Punkte</translation>
    </message>
    <message>
        <source>Game totals</source>
        <translation>Endsummen</translation>
    </message>
    <message>
        <source>Game total</source>
        <translation>Endsumme</translation>
    </message>
    <message>
        <source>Average of the last 10 games</source>
        <translation>Durchschnitt der letzten 10 Spiele</translation>
    </message>
    <message>
        <source>Best play&apos;s average</source>
        <translation>Durchschnitt bei optimalem Spiel</translation>
    </message>
    <message>
        <source>Your games</source>
        <translation>Deine Spiele</translation>
    </message>
    <message>
        <source>Best play</source>
        <translation>Optimales Spiel</translation>
    </message>
    <message>
        <source>How your totals spread against best play</source>
        <translation>Verteilung deiner Endsummen gegenüber optimalem Spiel</translation>
    </message>
    <message>
        <source>% of games</source>
        <translation>% der Spiele</translation>
    </message>
    <message>
        <source>Your average</source>
        <translation>Dein Durchschnitt</translation>
    </message>
    <message>
        <source>Average points per row: where points are lost</source>
        <translation>Durchschnittliche Punkte je Zeile: wo Punkte verloren gehen</translation>
    </message>
</context>
<context>
    <name>StatisticsCompanion</name>
    <message>
        <source>Statistics</source>
        <translation>Statistik</translation>
    </message>
    <message>
        <source>The Statistics window cannot be opened: its module (%1 in the folder &quot;modules&quot; beside the game) is missing or damaged.</source>
        <translation>Das Fenster „Statistik“ kann nicht geöffnet werden: Sein Modul (%1 im Ordner „modules“ neben dem Spiel) fehlt oder ist beschädigt.</translation>
    </message>
</context>
<context>
    <name>StatisticsFM</name>
    <message>
        <source>Statistics</source>
        <translation>Statistik</translation>
    </message>
    <message>
        <source>Totals</source>
        <translation>Endsummen</translation>
    </message>
    <message>
        <source>Distribution</source>
        <translation>Verteilung</translation>
    </message>
    <message>
        <source>Rows</source>
        <translation>Zeilen</translation>
    </message>
    <message>
        <source>Skill and Luck</source>
        <translation>Können und Glück</translation>
    </message>
    <message>
        <source>Export…</source>
        <translation>Exportieren…</translation>
    </message>
    <message>
        <source>Clear History…</source>
        <translation>Verlauf löschen…</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>A damaged game record was set aside in the store (table games_played_aside).</source>
        <translation>Ein beschädigter Spieleintrag wurde im Registrierungsspeicher beiseitegelegt (Tabelle games_played_aside).</translation>
    </message>
    <message>
        <source>%1 damaged game records were set aside in the store (table games_played_aside).</source>
        <translation>%1 beschädigte Spieleinträge wurden im Registrierungsspeicher beiseitegelegt (Tabelle games_played_aside).</translation>
    </message>
    <message>
        <source>The history of games played was damaged and has been kept aside in the store; games from now on start a new history.</source>
        <translation>Der Verlauf der gespielten Spiele war beschädigt und wurde im Registrierungsspeicher beiseitegelegt; ab jetzt beginnt ein neuer Verlauf.</translation>
    </message>
    <message>
        <source>The games played could not be read: %1</source>
        <translation>Die gespielten Spiele konnten nicht gelesen werden: %1</translation>
    </message>
    <message>
        <source>No finished games are recorded yet. Every game you finish from now on appears here.</source>
        <translation>Noch sind keine beendeten Spiele aufgezeichnet. Jedes Spiel, das du ab jetzt beendest, erscheint hier.</translation>
    </message>
    <message>
        <source>1 game recorded; average total %1.</source>
        <translation>1 Spiel aufgezeichnet; durchschnittliche Endsumme %1.</translation>
    </message>
    <message>
        <source>%1 games recorded; average total %2.</source>
        <translation>%1 Spiele aufgezeichnet; durchschnittliche Endsumme %2.</translation>
    </message>
    <message>
        <source>Your choices cost %1 points a game on average against best play.</source>
        <translation>Deine Entscheidungen kosten dich gegenüber optimalem Spiel im Schnitt %1 Punkte je Spiel.</translation>
    </message>
    <message>
        <source>Best play averages %1 points (standard error %2, from %3 games played by the advisor).</source>
        <translation>Optimales Spiel erzielt im Schnitt %1 Punkte (Standardfehler %2, aus %3 vom Berater gespielten Spielen).</translation>
    </message>
    <message>
        <source>Best play&apos;s figures are not available: %1</source>
        <translation>Die Zahlen zum optimalen Spiel sind nicht verfügbar: %1</translation>
    </message>
    <message>
        <source>The same figures are in the table below.</source>
        <translation>Dieselben Zahlen stehen in der Tabelle darunter.</translation>
    </message>
    <message>
        <source>Game</source>
        <translation>Spiel</translation>
    </message>
    <message>
        <source>Finished</source>
        <translation>Beendet</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Total</translation>
    </message>
    <message>
        <source>Average of the last 10 games</source>
        <translation>Durchschnitt der letzten 10 Spiele</translation>
    </message>
    <message>
        <source>Game totals as a table</source>
        <translation>Endsummen als Tabelle</translation>
    </message>
    <message>
        <source>%1 and more</source>
        <translation>%1 und mehr</translation>
    </message>
    <message>
        <source>Game total</source>
        <translation>Endsumme</translation>
    </message>
    <message>
        <source>Your games (%)</source>
        <translation>Deine Spiele (%)</translation>
    </message>
    <message>
        <source>Best play (%)</source>
        <translation>Optimales Spiel (%)</translation>
    </message>
    <message>
        <source>Spread of totals as a table</source>
        <translation>Verteilung der Endsummen als Tabelle</translation>
    </message>
    <message>
        <source>Left bonus</source>
        <translation>Bonus des linken Teils</translation>
    </message>
    <message>
        <source>Bonus Quorbel</source>
        <translation>Bonus-Quorbel</translation>
    </message>
    <message>
        <source>Row</source>
        <translation>Zeile</translation>
    </message>
    <message>
        <source>Your average</source>
        <translation>Dein Durchschnitt</translation>
    </message>
    <message>
        <source>Best play&apos;s average</source>
        <translation>Durchschnitt bei optimalem Spiel</translation>
    </message>
    <message>
        <source>Difference</source>
        <translation>Differenz</translation>
    </message>
    <message>
        <source>Average points per row as a table</source>
        <translation>Durchschnittliche Punkte je Zeile als Tabelle</translation>
    </message>
    <message>
        <source>Cost of your choices against best play (lower is better)</source>
        <translation>Kosten deiner Entscheidungen gegenüber optimalem Spiel (weniger ist besser)</translation>
    </message>
    <message>
        <source>Cost per game</source>
        <translation>Kosten je Spiel</translation>
    </message>
    <message>
        <source>Luck: what the dice gave or took</source>
        <translation>Glück: was die Würfel gaben oder nahmen</translation>
    </message>
    <message>
        <source>Luck per game</source>
        <translation>Glück je Spiel</translation>
    </message>
    <message>
        <source>Cost of your choices</source>
        <translation>Kosten deiner Entscheidungen</translation>
    </message>
    <message>
        <source>Luck</source>
        <translation>Glück</translation>
    </message>
    <message>
        <source>Cost of choices and luck as a table</source>
        <translation>Kosten der Entscheidungen und Glück als Tabelle</translation>
    </message>
    <message>
        <source>Export Games</source>
        <translation>Spiele exportieren</translation>
    </message>
    <message>
        <source>CSV files (*.csv);;All files (*)</source>
        <translation>CSV-Dateien (*.csv);;Alle Dateien (*)</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Export</translation>
    </message>
    <message>
        <source>Forget all %1 games played? The statistics and the high-score table stay as they are.</source>
        <translation>Alle %1 gespielten Spiele vergessen? Die Statistik und die Bestenliste bleiben unverändert.</translation>
    </message>
    <message>
        <source>Confirmation</source>
        <translation>Bestätigung</translation>
    </message>
    <message>
        <source>The history could not be cleared.</source>
        <translation>Der Verlauf konnte nicht gelöscht werden.</translation>
    </message>
    <message>
        <source>Nothing to draw yet: the charts show your games once you finish one.</source>
        <translation>Noch nichts zu zeichnen: Die Diagramme zeigen deine Spiele, sobald du eines beendest.</translation>
    </message>
    <message>
        <source>1 game exported to %1.</source>
        <translation>1 Spiel nach %1 exportiert.</translation>
    </message>
    <message>
        <source>%1 games exported to %2.</source>
        <translation>%1 Spiele nach %2 exportiert.</translation>
    </message>
    <message>
        <source>Not exported: %1</source>
        <translation>Nicht exportiert: %1</translation>
    </message>
    <message>
        <source>The games could not be exported to %1. A file already there is left as it was.

%2</source>
        <translation>Die Spiele konnten nicht nach %1 exportiert werden. Eine dort vorhandene Datei bleibt unverändert.

%2</translation>
    </message>
    <message>
        <source>Reading the games played…</source>
        <translation>Die gespielten Spiele werden gelesen…</translation>
    </message>
</context>
<context>
    <name>StoreWords</name>
    <message>
        <source>Another program is using the scores file. Please try again in a moment.</source>
        <translation>Ein anderes Programm benutzt die Punktedatei. Bitte versuche es gleich noch einmal.</translation>
    </message>
    <message>
        <source>The scores file cannot be written.</source>
        <translation>In die Punktedatei kann nicht geschrieben werden.</translation>
    </message>
    <message>
        <source>The scores file is damaged.</source>
        <translation>Die Punktedatei ist beschädigt.</translation>
    </message>
    <message>
        <source>The disk that holds the scores file is full.</source>
        <translation>Der Datenträger mit der Punktedatei ist voll.</translation>
    </message>
    <message>
        <source>The scores file cannot be opened.</source>
        <translation>Die Punktedatei kann nicht geöffnet werden.</translation>
    </message>
    <message>
        <source>A newer version of the game keeps the history of games played, so this version leaves it as it is.</source>
        <translation>Eine neuere Version des Spiels führt den Verlauf der gespielten Spiele, daher lässt diese Version ihn unverändert.</translation>
    </message>
    <message>
        <source>The scores file refused the change.</source>
        <translation>Die Punktedatei hat die Änderung abgelehnt.</translation>
    </message>
    <message>
        <source>The scores file could not be read or written.</source>
        <translation>Die Punktedatei konnte nicht gelesen oder geschrieben werden.</translation>
    </message>
</context>
<context>
    <name>TAboutForm</name>
    <message>
        <source>About</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>Quorbel Deluxe</source>
        <translation>Quorbel Deluxe</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Version</translation>
    </message>
    <message>
        <source>Copyright © 2026 Tamberlyn Software</source>
        <translation>Copyright © 2026 Tamberlyn Software</translation>
    </message>
    <message>
        <source>Visit Home Page</source>
        <translation>Homepage besuchen</translation>
    </message>
    <message>
        <source>Opens the home page in the web browser</source>
        <translation>Öffnet die Homepage im Webbrowser</translation>
    </message>
    <message>
        <source>Send Email</source>
        <translation>E-Mail senden</translation>
    </message>
    <message>
        <source>Writes an e-mail to the makers&apos; support</source>
        <translation>Schreibt eine E-Mail an den Support der Hersteller</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Version %1</translation>
    </message>
</context>
<context>
    <name>TAdvisorForm</name>
    <message>
        <source>Advisor</source>
        <translation>Berater</translation>
    </message>
    <message>
        <source>&amp;Choices, with what each costs against the best:</source>
        <translation>&amp;Möglichkeiten, jeweils mit ihren Kosten gegenüber der besten:</translation>
    </message>
    <message>
        <source>Choices</source>
        <translation>Möglichkeiten</translation>
    </message>
    <message>
        <source>Choice</source>
        <translation>Möglichkeit</translation>
    </message>
    <message>
        <source>Cost</source>
        <translation>Kosten</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Hinweis</translation>
    </message>
    <message>
        <source>Show &amp;all choices</source>
        <translation>&amp;Alle Möglichkeiten zeigen</translation>
    </message>
    <message>
        <source>The game just played</source>
        <translation>Das gerade gespielte Spiel</translation>
    </message>
    <message>
        <source>Turns</source>
        <translation>Runden</translation>
    </message>
    <message>
        <source>Turn</source>
        <translation>Runde</translation>
    </message>
    <message>
        <source>Scored</source>
        <translation>Eingetragen</translation>
    </message>
    <message>
        <source>Costliest choice</source>
        <translation>Teuerste Entscheidung</translation>
    </message>
    <message>
        <source>Score %1</source>
        <translation>%1 eintragen</translation>
    </message>
    <message>
        <source>Keep none</source>
        <translation>Keinen halten</translation>
    </message>
    <message>
        <source>Keep %1</source>
        <translation>%1 halten</translation>
    </message>
    <message>
        <source>After roll %1: %2, best %3 (%4)</source>
        <translation>Nach Wurf %1: %2, am besten %3 (%4)</translation>
    </message>
    <message>
        <source>Advice is unavailable: %1</source>
        <translation>Kein Rat verfügbar: %1</translation>
    </message>
    <message>
        <source>Expected final total with best play: %1</source>
        <translation>Erwartete Endsumme bei bestem Spiel: %1</translation>
    </message>
    <message>
        <source>Best move: Roll</source>
        <translation>Bester Zug: Würfeln</translation>
    </message>
    <message>
        <source>Best move: %1</source>
        <translation>Bester Zug: %1</translation>
    </message>
    <message>
        <source>equally good</source>
        <translation>gleich gut</translation>
    </message>
    <message>
        <source>your holds</source>
        <translation>deine Auswahl</translation>
    </message>
    <message>
        <source>best</source>
        <translation>beste</translation>
    </message>
    <message>
        <source>%1&#xa0;%2</source>
        <translation>%1&#xa0;%2</translation>
    </message>
    <message>
        <source>Best play ends this turn in %1</source>
        <translation>Bei bestem Spiel endet diese Runde mit %1</translation>
    </message>
    <message>
        <source>Bonus %1</source>
        <translation>Bonus %1</translation>
    </message>
    <message>
        <source>%1; bonus %2</source>
        <translation>%1; Bonus %2</translation>
    </message>
    <message>
        <source>%1 ends this turn in %2</source>
        <translation>%1: Diese Runde endet mit %2</translation>
    </message>
    <message>
        <source>bonus %1 → %2</source>
        <translation>Bonus %1 → %2</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>all best</source>
        <translation>alle am besten</translation>
    </message>
    <message>
        <source>Every choice was the best one.</source>
        <translation>Jede Entscheidung war die beste.</translation>
    </message>
    <message>
        <source>The costliest turn was turn %1 (%2): %3.</source>
        <translation>Die teuerste Runde war Runde %1 (%2): %3.</translation>
    </message>
    <message>
        <source>You scored %1; the best choice was %2; it cost %3 points.</source>
        <translation>Du hast %1 gewählt; am besten war %2; das kostete %3 Punkte.</translation>
    </message>
    <message>
        <source>%1; %2</source>
        <translation>%1; %2</translation>
    </message>
    <message>
        <source>Final total: %1</source>
        <translation>Endsumme: %1</translation>
    </message>
    <message>
        <source>Cost of your choices: %1 points</source>
        <translation>Kosten deiner Entscheidungen: %1 Punkte</translation>
    </message>
    <message>
        <source>Luck: %1%2 points</source>
        <translation>Glück: %1%2 Punkte</translation>
    </message>
    <message>
        <source>You scored %1: the best choice.</source>
        <translation>Du hast %1 gewählt: die beste Wahl.</translation>
    </message>
</context>
<context>
    <name>TFormScore</name>
    <message>
        <source>Quorbel Deluxe</source>
        <translation>Quorbel Deluxe</translation>
    </message>
    <message>
        <source>Left Total</source>
        <translation>Summe links</translation>
    </message>
    <message>
        <source>Right Total</source>
        <translation>Summe rechts</translation>
    </message>
    <message>
        <source>Bonus Quorbel</source>
        <translation>Bonus-Quorbel</translation>
    </message>
    <message>
        <source>Game Total</source>
        <translation>Endsumme</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
</context>
<context>
    <name>THighScoresForm</name>
    <message>
        <source>Scores &amp; Stats</source>
        <translation>Bestenliste &amp; Statistik</translation>
    </message>
    <message>
        <source>High Scores</source>
        <translation>Bestenliste</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Statistik</translation>
    </message>
    <message>
        <source>Games Played</source>
        <translation>Gespielte Spiele</translation>
    </message>
    <message>
        <source>Avg. Score/Game</source>
        <translation>Ø Punkte/Spiel</translation>
    </message>
    <message>
        <source>Avg. Quorbel/Game</source>
        <translation>Ø Quorbel/Spiel</translation>
    </message>
    <message>
        <source>Highest Left Total</source>
        <translation>Beste Summe links</translation>
    </message>
    <message>
        <source>Highest Right Total</source>
        <translation>Beste Summe rechts</translation>
    </message>
    <message>
        <source>Highest Bonus Quorbel</source>
        <translation>Bestes Bonus-Quorbel</translation>
    </message>
    <message>
        <source>Quorbels in One Roll</source>
        <translation>Quorbel ohne Halten</translation>
    </message>
    <message>
        <source>&amp;Reset</source>
        <translation>&amp;Löschen</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>Confirmation</source>
        <translation>Bestätigung</translation>
    </message>
    <message>
        <source>Reset all scores and statistics?</source>
        <translation>Bestenliste und Statistik ganz löschen?</translation>
    </message>
</context>
<context>
    <name>TMainForm</name>
    <message>
        <source>Quorbel Deluxe</source>
        <translation>Quorbel Deluxe</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Total</translation>
    </message>
    <message>
        <source>Bonus (-63)</source>
        <translation>Bonus (-63)</translation>
    </message>
    <message>
        <source>Game Total</source>
        <translation>Endsumme</translation>
    </message>
    <message>
        <source>Hold die 1</source>
        <translation>Würfel 1 halten</translation>
    </message>
    <message>
        <source>Hold die 2</source>
        <translation>Würfel 2 halten</translation>
    </message>
    <message>
        <source>Hold die 3</source>
        <translation>Würfel 3 halten</translation>
    </message>
    <message>
        <source>Hold die 4</source>
        <translation>Würfel 4 halten</translation>
    </message>
    <message>
        <source>Hold die 5</source>
        <translation>Würfel 5 halten</translation>
    </message>
    <message>
        <source>Turn progress</source>
        <translation>Spielfortschritt</translation>
    </message>
    <message>
        <source>Roll #</source>
        <translation>Wurf</translation>
    </message>
    <message>
        <source>&amp;Roll</source>
        <translation>&amp;Würfeln</translation>
    </message>
    <message>
        <source>Ace</source>
        <translation>Einser</translation>
    </message>
    <message>
        <source>Two</source>
        <translation>Zweier</translation>
    </message>
    <message>
        <source>Three</source>
        <translation>Dreier</translation>
    </message>
    <message>
        <source>Four</source>
        <translation>Vierer</translation>
    </message>
    <message>
        <source>Five</source>
        <translation>Fünfer</translation>
    </message>
    <message>
        <source>Six</source>
        <translation>Sechser</translation>
    </message>
    <message>
        <source>3 of a Kind</source>
        <translation>Dreierpasch</translation>
    </message>
    <message>
        <source>4 of a Kind</source>
        <translation>Viererpasch</translation>
    </message>
    <message>
        <source>Full House</source>
        <translation>Full House</translation>
    </message>
    <message>
        <source>Small Straight</source>
        <translation>Kleine Straße</translation>
    </message>
    <message>
        <source>Large Straight</source>
        <translation>Große Straße</translation>
    </message>
    <message>
        <source>Quorbel</source>
        <translation>Quorbel</translation>
    </message>
    <message>
        <source>Chance</source>
        <translation>Chance</translation>
    </message>
    <message>
        <source>Bonus Quorbel</source>
        <translation>Bonus-Quorbel</translation>
    </message>
    <message>
        <source>&amp;Game</source>
        <translation>&amp;Spiel</translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation>E&amp;xtras</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>New Game</source>
        <translation>Neues Spiel</translation>
    </message>
    <message>
        <source>Undo Last</source>
        <translation>Rückgängig</translation>
    </message>
    <message>
        <source>High Scores/Statistics</source>
        <translation>Bestenliste/Statistik</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Advisor</source>
        <translation>Berater</translation>
    </message>
    <message>
        <source>Hint</source>
        <translation>Tipp</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Optionen</translation>
    </message>
    <message>
        <source>Help Contents</source>
        <translation>Hilfethemen</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>%1 of %2 turns played</source>
        <translation>%1 von %2 Runden gespielt</translation>
    </message>
    <message>
        <source>Statistics…</source>
        <translation>Statistik…</translation>
    </message>
</context>
<context>
    <name>TOptionsForm</name>
    <message>
        <source>Options</source>
        <translation>Optionen</translation>
    </message>
    <message>
        <source>Sounds</source>
        <translation>Klänge</translation>
    </message>
    <message>
        <source>Roll</source>
        <translation>Wurf</translation>
    </message>
    <message>
        <source>Select WAV file...</source>
        <translation>WAV-Datei wählen …</translation>
    </message>
    <message>
        <source>Play WAV file</source>
        <translation>WAV-Datei abspielen</translation>
    </message>
    <message>
        <source>Quorbel</source>
        <translation>Quorbel</translation>
    </message>
    <message>
        <source>High Score</source>
        <translation>Bestwert</translation>
    </message>
    <message>
        <source>Game Finished</source>
        <translation>Spielende</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>A&amp;bbruch</translation>
    </message>
    <message>
        <source>Select Sound File</source>
        <translation>Klangdatei wählen</translation>
    </message>
    <message>
        <source>Wave Files (*.wav)</source>
        <translation>Wave-Dateien (*.wav)</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Sound file does not exist: </source>
        <translation>Die Klangdatei gibt es nicht: </translation>
    </message>
</context>
</TS>
