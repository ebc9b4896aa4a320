<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>AdviceTable</name>
    <message>
        <source>it is not an advice file</source>
        <translation>ce n&apos;est pas un fichier du conseiller</translation>
    </message>
    <message>
        <source>it is made for another version of the game</source>
        <translation>il est fait pour une autre version du jeu</translation>
    </message>
    <message>
        <source>it is solved for other rules</source>
        <translation>il est calculé pour d&apos;autres règles</translation>
    </message>
    <message>
        <source>its table has another shape</source>
        <translation>sa table a une autre forme</translation>
    </message>
    <message>
        <source>%1 cannot be read: %2</source>
        <translation>%1 ne peut pas être lu&#xa0;: %2</translation>
    </message>
    <message>
        <source>%1 is damaged: it has %2 bytes instead of %3</source>
        <translation>%1 est endommagé&#xa0;: il a %2 octets au lieu de %3</translation>
    </message>
    <message>
        <source>%1 is damaged: it ends before its values do</source>
        <translation>%1 est endommagé&#xa0;: il se termine avant ses valeurs</translation>
    </message>
    <message>
        <source>%1 cannot be used: %2</source>
        <translation>%1 ne peut pas être utilisé&#xa0;: %2</translation>
    </message>
    <message>
        <source>%1 is damaged: its values do not match their check</source>
        <translation>%1 est endommagé&#xa0;: ses valeurs ne correspondent pas à leur contrôle</translation>
    </message>
    <message>
        <source>%1 is damaged: it holds values that are not numbers</source>
        <translation>%1 est endommagé&#xa0;: il contient des valeurs qui ne sont pas des nombres</translation>
    </message>
    <message>
        <source>%1 cannot be written: %2</source>
        <translation>%1 ne peut pas être écrit&#xa0;: %2</translation>
    </message>
</context>
<context>
    <name>BestPlay</name>
    <message>
        <source>not a file of best play&apos;s figures</source>
        <translation>ce n&apos;est pas un fichier de chiffres du jeu optimal</translation>
    </message>
    <message>
        <source>a line of best play&apos;s figures is damaged</source>
        <translation>une ligne des chiffres du jeu optimal est endommagée</translation>
    </message>
    <message>
        <source>best play&apos;s figures are incomplete</source>
        <translation>les chiffres du jeu optimal sont incomplets</translation>
    </message>
</context>
<context>
    <name>CueSounds</name>
    <message>
        <source>Sounds cannot be played: the sound module (%1 in the folder &quot;modules&quot; beside the game) is missing or damaged.</source>
        <translation>Les sons ne peuvent pas être joués&#xa0;: le module de son (%1 dans le dossier «&#xa0;modules&#xa0;» à côté du jeu) est absent ou endommagé.</translation>
    </message>
</context>
<context>
    <name>DiceView</name>
    <message>
        <source>one</source>
        <translation>un</translation>
    </message>
    <message>
        <source>two</source>
        <translation>deux</translation>
    </message>
    <message>
        <source>three</source>
        <translation>trois</translation>
    </message>
    <message>
        <source>four</source>
        <translation>quatre</translation>
    </message>
    <message>
        <source>five</source>
        <translation>cinq</translation>
    </message>
    <message>
        <source>six</source>
        <translation>six</translation>
    </message>
    <message>
        <source>Die %1 shows %2, held</source>
        <translation>Le dé %1 montre %2, gardé</translation>
    </message>
    <message>
        <source>Die %1 shows %2</source>
        <translation>Le dé %1 montre %2</translation>
    </message>
</context>
<context>
    <name>EndOfGamePresenter</name>
    <message>
        <source>High Score!</source>
        <translation>Meilleur score&#xa0;!</translation>
    </message>
    <message>
        <source>Please enter your name:</source>
        <translation>Entrez votre nom&#xa0;:</translation>
    </message>
    <message>
        <source>This game could not be added to the statistics.</source>
        <translation>Cette partie n&apos;a pas pu être ajoutée aux statistiques.</translation>
    </message>
    <message>
        <source>The new high score could not be saved.</source>
        <translation>Le nouveau meilleur score n&apos;a pas pu être enregistré.</translation>
    </message>
    <message>
        <source>Another program is using the scores file. This game&apos;s result is kept and will be saved as soon as the file is free.</source>
        <translation>Un autre programme utilise le fichier des scores. Le résultat de cette partie est conservé et sera enregistré dès que le fichier sera libre.</translation>
    </message>
    <message>
        <source>Another program is using the scores file. This game&apos;s result will be saved as soon as the file is free, but only while the game is running: it could not be kept beside the file.</source>
        <translation>Un autre programme utilise le fichier des scores. Le résultat de cette partie sera enregistré dès que le fichier sera libre, mais seulement tant que le jeu reste ouvert&#xa0;: il n&apos;a pas pu être conservé à côté du fichier.</translation>
    </message>
    <message>
        <source>Another program still holds the scores file, so the last game&apos;s result could not be saved.</source>
        <translation>Un autre programme bloque encore le fichier des scores&#xa0;; le résultat de la dernière partie n&apos;a donc pas pu être enregistré.</translation>
    </message>
    <message>
        <source>The results kept while the scores file was busy could not be read, so their file has been set aside. Everything saved in the scores file is as it was.</source>
        <translation>Les résultats conservés pendant que le fichier des scores était occupé n&apos;ont pas pu être lus&#xa0;; leur fichier a été mis de côté. Tout ce qui est enregistré dans le fichier des scores est intact.</translation>
    </message>
    <message>
        <source>The history of games played could not take this game, so it has been kept aside in the store and a new history starts with this game.</source>
        <translation>L&apos;historique des parties jouées n&apos;a pas pu recevoir cette partie&#xa0;; il a été mis de côté dans le registre et un nouvel historique commence avec cette partie.</translation>
    </message>
    <message>
        <source>This game is not added to the history of games played. Its statistics and scores are saved as always.</source>
        <translation>Cette partie n&apos;est pas ajoutée à l&apos;historique des parties jouées. Ses statistiques et ses scores sont enregistrés comme toujours.</translation>
    </message>
</context>
<context>
    <name>ExpectationChart</name>
    <message>
        <source>Expected final total after each turn</source>
        <translation>Total final attendu après chaque tour</translation>
    </message>
    <message>
        <source>start</source>
        <translation>début</translation>
    </message>
    <message>
        <source>turn %1</source>
        <translation>tour %1</translation>
    </message>
</context>
<context>
    <name>HelpFindBar</name>
    <message>
        <source>Find in page</source>
        <translation>Rechercher dans la page</translation>
    </message>
    <message>
        <source>&amp;Find:</source>
        <translation>&amp;Rechercher&#xa0;:</translation>
    </message>
    <message>
        <source>Previous (Shift+Enter)</source>
        <translation>Précédent (Maj+Entrée)</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Précédent</translation>
    </message>
    <message>
        <source>Next (Enter)</source>
        <translation>Suivant (Entrée)</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Suivant</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Close the find bar (Esc)</source>
        <translation>Fermer la barre de recherche (Échap)</translation>
    </message>
    <message>
        <source>Not found</source>
        <translation>Introuvable</translation>
    </message>
</context>
<context>
    <name>HelpViewer</name>
    <message>
        <source>The help file %1 is damaged.</source>
        <translation>Le fichier d&apos;aide %1 est endommagé.</translation>
    </message>
    <message>
        <source>Quorbel Deluxe Help</source>
        <translation>Aide de Quorbel Deluxe</translation>
    </message>
    <message>
        <source>Help page</source>
        <translation>Page d&apos;aide</translation>
    </message>
    <message>
        <source>Contents</source>
        <translation>Sommaire</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Précédent</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Suivant</translation>
    </message>
    <message>
        <source>Navigation</source>
        <translation>Navigation</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>Rechercher</translation>
    </message>
    <message>
        <source>Find Next</source>
        <translation>Rechercher le suivant</translation>
    </message>
    <message>
        <source>Find Previous</source>
        <translation>Rechercher le précédent</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>The help file %1 is missing or damaged, so the English help is shown.</source>
        <translation>Le fichier d&apos;aide %1 est absent ou endommagé&#xa0;; l&apos;aide en anglais est affichée.</translation>
    </message>
</context>
<context>
    <name>HintMark</name>
    <message>
        <source>Hint</source>
        <translation>Indice</translation>
    </message>
    <message>
        <source>No hint: advice is unavailable</source>
        <translation>Pas d&apos;indice&#xa0;: conseil indisponible</translation>
    </message>
    <message>
        <source>No hint: the game is over</source>
        <translation>Pas d&apos;indice&#xa0;: la partie est terminée</translation>
    </message>
    <message>
        <source>Roll</source>
        <translation>Lancer</translation>
    </message>
    <message>
        <source>Score %1</source>
        <translation>Marquer %1</translation>
    </message>
    <message>
        <source>Keep none, roll all five</source>
        <translation>Ne rien garder, relancer les cinq</translation>
    </message>
    <message>
        <source>Keep %1, dice %2</source>
        <translation>Garder %1, dés %2</translation>
    </message>
    <message>
        <source>Hint: %1</source>
        <translation>Indice&#xa0;: %1</translation>
    </message>
</context>
<context>
    <name>Language</name>
    <message>
        <source>The translation %1 is missing or damaged, so the game speaks English.</source>
        <translation>La traduction %1 est absente ou endommagée&#xa0;; le jeu parle anglais.</translation>
    </message>
</context>
<context>
    <name>ProgramHelp</name>
    <message>
        <source>The help cannot be opened: its module (%1 in the folder &quot;modules&quot; beside the game) is missing or damaged.</source>
        <translation>L&apos;aide ne peut pas être ouverte&#xa0;: son module (%1 dans le dossier «&#xa0;modules&#xa0;» à côté du jeu) est absent ou endommagé.</translation>
    </message>
</context>
<context>
    <name>RegularFile</name>
    <message>
        <source>it is not a regular file</source>
        <translation>ce n&apos;est pas un fichier ordinaire</translation>
    </message>
</context>
<context>
    <name>RunGuarded</name>
    <message>
        <source>An unexpected error occurred.</source>
        <translation>Une erreur inattendue s&apos;est produite.</translation>
    </message>
    <message>
        <source>The change could not be saved.</source>
        <translation>La modification n&apos;a pas pu être enregistrée.</translation>
    </message>
</context>
<context>
    <name>SheetFocus</name>
    <message>
        <source>Score sheet</source>
        <translation>Feuille de marque</translation>
    </message>
    <message>
        <source>open</source>
        <translation>libre</translation>
    </message>
    <message>
        <source>offers %1</source>
        <translation>offre %1</translation>
    </message>
    <message>
        <source>crossed out</source>
        <translation>barré</translation>
    </message>
    <message>
        <source>scored %1</source>
        <translation>marqué %1</translation>
    </message>
    <message>
        <source>Roll %1 of %2</source>
        <translation>Lancer %1 sur %2</translation>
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
        <translation>Partie</translation>
    </message>
    <message>
        <source>Points</source>
        <translation>Points</translation>
    </message>
    <message>
        <source>Game totals</source>
        <translation>Totaux finaux</translation>
    </message>
    <message>
        <source>Game total</source>
        <translation>Total final</translation>
    </message>
    <message>
        <source>Average of the last 10 games</source>
        <translation>Moyenne des 10 dernières parties</translation>
    </message>
    <message>
        <source>Best play&apos;s average</source>
        <translation>Moyenne du jeu optimal</translation>
    </message>
    <message>
        <source>Your games</source>
        <translation>Vos parties</translation>
    </message>
    <message>
        <source>Best play</source>
        <translation>Jeu optimal</translation>
    </message>
    <message>
        <source>How your totals spread against best play</source>
        <translation>Répartition de vos totaux face au jeu optimal</translation>
    </message>
    <message>
        <source>% of games</source>
        <translation>% des parties</translation>
    </message>
    <message>
        <source>Your average</source>
        <translation>Votre moyenne</translation>
    </message>
    <message>
        <source>Average points per row: where points are lost</source>
        <translation>Points moyens par ligne&#xa0;: où les points se perdent</translation>
    </message>
</context>
<context>
    <name>StatisticsCompanion</name>
    <message>
        <source>Statistics</source>
        <translation>Statistiques</translation>
    </message>
    <message>
        <source>The Statistics window cannot be opened: its module (%1 in the folder &quot;modules&quot; beside the game) is missing or damaged.</source>
        <translation>La fenêtre Statistiques ne peut pas être ouverte&#xa0;: son module (%1 dans le dossier «&#xa0;modules&#xa0;» à côté du jeu) est absent ou endommagé.</translation>
    </message>
</context>
<context>
    <name>StatisticsFM</name>
    <message>
        <source>Statistics</source>
        <translation>Statistiques</translation>
    </message>
    <message>
        <source>Totals</source>
        <translation>Totaux</translation>
    </message>
    <message>
        <source>Distribution</source>
        <translation>Répartition</translation>
    </message>
    <message>
        <source>Rows</source>
        <translation>Lignes</translation>
    </message>
    <message>
        <source>Skill and Luck</source>
        <translation>Talent et hasard</translation>
    </message>
    <message>
        <source>Export…</source>
        <translation>Exporter…</translation>
    </message>
    <message>
        <source>Clear History…</source>
        <translation>Effacer l&apos;historique…</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>A damaged game record was set aside in the store (table games_played_aside).</source>
        <translation>Une partie enregistrée endommagée a été mise de côté dans le registre (table games_played_aside).</translation>
    </message>
    <message>
        <source>%1 damaged game records were set aside in the store (table games_played_aside).</source>
        <translation>%1 parties enregistrées endommagées ont été mises de côté dans le registre (table games_played_aside).</translation>
    </message>
    <message>
        <source>The history of games played was damaged and has been kept aside in the store; games from now on start a new history.</source>
        <translation>L&apos;historique des parties jouées était endommagé et a été mis de côté dans le registre&#xa0;; les parties à venir commencent un nouvel historique.</translation>
    </message>
    <message>
        <source>The games played could not be read: %1</source>
        <translation>Les parties jouées n&apos;ont pas pu être lues&#xa0;: %1</translation>
    </message>
    <message>
        <source>No finished games are recorded yet. Every game you finish from now on appears here.</source>
        <translation>Aucune partie terminée n&apos;est encore enregistrée. Chaque partie que vous terminerez désormais apparaîtra ici.</translation>
    </message>
    <message>
        <source>1 game recorded; average total %1.</source>
        <translation>1 partie enregistrée&#xa0;; total final moyen %1.</translation>
    </message>
    <message>
        <source>%1 games recorded; average total %2.</source>
        <translation>%1 parties enregistrées&#xa0;; total final moyen %2.</translation>
    </message>
    <message>
        <source>Your choices cost %1 points a game on average against best play.</source>
        <translation>Face au jeu optimal, vos choix vous coûtent en moyenne %1 points par partie.</translation>
    </message>
    <message>
        <source>Best play averages %1 points (standard error %2, from %3 games played by the advisor).</source>
        <translation>Le jeu optimal fait en moyenne %1 points (erreur type %2, sur %3 parties jouées par le conseiller).</translation>
    </message>
    <message>
        <source>Best play&apos;s figures are not available: %1</source>
        <translation>Les chiffres du jeu optimal ne sont pas disponibles&#xa0;: %1</translation>
    </message>
    <message>
        <source>The same figures are in the table below.</source>
        <translation>Les mêmes chiffres figurent dans le tableau ci-dessous.</translation>
    </message>
    <message>
        <source>Game</source>
        <translation>Partie</translation>
    </message>
    <message>
        <source>Finished</source>
        <translation>Terminée</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Total</translation>
    </message>
    <message>
        <source>Average of the last 10 games</source>
        <translation>Moyenne des 10 dernières parties</translation>
    </message>
    <message>
        <source>Game totals as a table</source>
        <translation>Totaux finaux sous forme de tableau</translation>
    </message>
    <message>
        <source>%1 and more</source>
        <translation>%1 et plus</translation>
    </message>
    <message>
        <source>Game total</source>
        <translation>Total final</translation>
    </message>
    <message>
        <source>Your games (%)</source>
        <translation>Vos parties (%)</translation>
    </message>
    <message>
        <source>Best play (%)</source>
        <translation>Jeu optimal (%)</translation>
    </message>
    <message>
        <source>Spread of totals as a table</source>
        <translation>Répartition des totaux sous forme de tableau</translation>
    </message>
    <message>
        <source>Left bonus</source>
        <translation>Bonus de la partie gauche</translation>
    </message>
    <message>
        <source>Bonus Quorbel</source>
        <translation>Quorbel bonus</translation>
    </message>
    <message>
        <source>Row</source>
        <translation>Ligne</translation>
    </message>
    <message>
        <source>Your average</source>
        <translation>Votre moyenne</translation>
    </message>
    <message>
        <source>Best play&apos;s average</source>
        <translation>Moyenne du jeu optimal</translation>
    </message>
    <message>
        <source>Difference</source>
        <translation>Écart</translation>
    </message>
    <message>
        <source>Average points per row as a table</source>
        <translation>Points moyens par ligne sous forme de tableau</translation>
    </message>
    <message>
        <source>Cost of your choices against best play (lower is better)</source>
        <translation>Coût de vos choix face au jeu optimal (plus il est bas, mieux c&apos;est)</translation>
    </message>
    <message>
        <source>Cost per game</source>
        <translation>Coût par partie</translation>
    </message>
    <message>
        <source>Luck: what the dice gave or took</source>
        <translation>Hasard&#xa0;: ce que les dés ont donné ou repris</translation>
    </message>
    <message>
        <source>Luck per game</source>
        <translation>Hasard par partie</translation>
    </message>
    <message>
        <source>Cost of your choices</source>
        <translation>Coût de vos choix</translation>
    </message>
    <message>
        <source>Luck</source>
        <translation>Hasard</translation>
    </message>
    <message>
        <source>Cost of choices and luck as a table</source>
        <translation>Coût des choix et hasard sous forme de tableau</translation>
    </message>
    <message>
        <source>Export Games</source>
        <translation>Exporter les parties</translation>
    </message>
    <message>
        <source>CSV files (*.csv);;All files (*)</source>
        <translation>Fichiers CSV (*.csv);;Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportation</translation>
    </message>
    <message>
        <source>Forget all %1 games played? The statistics and the high-score table stay as they are.</source>
        <translation>Oublier les %1 parties jouées&#xa0;? Les statistiques et le tableau des meilleurs scores restent tels quels.</translation>
    </message>
    <message>
        <source>Confirmation</source>
        <translation>Confirmation</translation>
    </message>
    <message>
        <source>The history could not be cleared.</source>
        <translation>L&apos;historique n&apos;a pas pu être effacé.</translation>
    </message>
    <message>
        <source>Nothing to draw yet: the charts show your games once you finish one.</source>
        <translation>Rien à tracer pour l&apos;instant&#xa0;: les graphiques montreront vos parties dès que vous en aurez terminé une.</translation>
    </message>
    <message>
        <source>1 game exported to %1.</source>
        <translation>1 partie exportée vers %1.</translation>
    </message>
    <message>
        <source>%1 games exported to %2.</source>
        <translation>%1 parties exportées vers %2.</translation>
    </message>
    <message>
        <source>Not exported: %1</source>
        <translation>Non exporté&#xa0;: %1</translation>
    </message>
    <message>
        <source>The games could not be exported to %1. A file already there is left as it was.

%2</source>
        <translation>Les parties n&apos;ont pas pu être exportées vers %1. Un fichier déjà présent reste tel quel.

%2</translation>
    </message>
    <message>
        <source>Reading the games played…</source>
        <translation>Lecture des parties jouées…</translation>
    </message>
</context>
<context>
    <name>StoreWords</name>
    <message>
        <source>Another program is using the scores file. Please try again in a moment.</source>
        <translation>Un autre programme utilise le fichier des scores. Réessayez dans un instant.</translation>
    </message>
    <message>
        <source>The scores file cannot be written.</source>
        <translation>Le fichier des scores ne peut pas être modifié.</translation>
    </message>
    <message>
        <source>The scores file is damaged.</source>
        <translation>Le fichier des scores est endommagé.</translation>
    </message>
    <message>
        <source>The disk that holds the scores file is full.</source>
        <translation>Le disque qui contient le fichier des scores est plein.</translation>
    </message>
    <message>
        <source>The scores file cannot be opened.</source>
        <translation>Le fichier des scores ne peut pas être ouvert.</translation>
    </message>
    <message>
        <source>A newer version of the game keeps the history of games played, so this version leaves it as it is.</source>
        <translation>Une version plus récente du jeu tient l&apos;historique des parties jouées&#xa0;; cette version le laisse donc tel quel.</translation>
    </message>
    <message>
        <source>The scores file refused the change.</source>
        <translation>Le fichier des scores a refusé la modification.</translation>
    </message>
    <message>
        <source>The scores file could not be read or written.</source>
        <translation>Le fichier des scores n&apos;a pas pu être lu ni modifié.</translation>
    </message>
</context>
<context>
    <name>TAboutForm</name>
    <message>
        <source>About</source>
        <translation>À propos</translation>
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
        <translation>Visiter la page d&apos;accueil</translation>
    </message>
    <message>
        <source>Opens the home page in the web browser</source>
        <translation>Ouvre la page d&apos;accueil dans le navigateur</translation>
    </message>
    <message>
        <source>Send Email</source>
        <translation>Envoyer un courriel</translation>
    </message>
    <message>
        <source>Writes an e-mail to the makers&apos; support</source>
        <translation>Écrit un courriel à l&apos;assistance des auteurs</translation>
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
        <translation>Conseiller</translation>
    </message>
    <message>
        <source>&amp;Choices, with what each costs against the best:</source>
        <translation>&amp;Choix, avec ce que chacun coûte par rapport au meilleur&#xa0;:</translation>
    </message>
    <message>
        <source>Choices</source>
        <translation>Choix</translation>
    </message>
    <message>
        <source>Choice</source>
        <translation>Choix</translation>
    </message>
    <message>
        <source>Cost</source>
        <translation>Coût</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Remarque</translation>
    </message>
    <message>
        <source>Show &amp;all choices</source>
        <translation>Afficher &amp;tous les choix</translation>
    </message>
    <message>
        <source>The game just played</source>
        <translation>La partie qui vient de se terminer</translation>
    </message>
    <message>
        <source>Turns</source>
        <translation>Tours</translation>
    </message>
    <message>
        <source>Turn</source>
        <translation>Tour</translation>
    </message>
    <message>
        <source>Scored</source>
        <translation>Marqué</translation>
    </message>
    <message>
        <source>Costliest choice</source>
        <translation>Choix le plus coûteux</translation>
    </message>
    <message>
        <source>Score %1</source>
        <translation>Marquer %1</translation>
    </message>
    <message>
        <source>Keep none</source>
        <translation>Ne rien garder</translation>
    </message>
    <message>
        <source>Keep %1</source>
        <translation>Garder %1</translation>
    </message>
    <message>
        <source>After roll %1: %2, best %3 (%4)</source>
        <translation>Après le lancer %1&#xa0;: %2, meilleur %3 (%4)</translation>
    </message>
    <message>
        <source>Advice is unavailable: %1</source>
        <translation>Conseil indisponible&#xa0;: %1</translation>
    </message>
    <message>
        <source>Expected final total with best play: %1</source>
        <translation>Total final attendu en jouant au mieux&#xa0;: %1</translation>
    </message>
    <message>
        <source>Best move: Roll</source>
        <translation>Meilleur coup&#xa0;: Lancer</translation>
    </message>
    <message>
        <source>Best move: %1</source>
        <translation>Meilleur coup&#xa0;: %1</translation>
    </message>
    <message>
        <source>equally good</source>
        <translation>tout aussi bon</translation>
    </message>
    <message>
        <source>your holds</source>
        <translation>vos dés gardés</translation>
    </message>
    <message>
        <source>best</source>
        <translation>meilleur</translation>
    </message>
    <message>
        <source>%1&#xa0;%2</source>
        <translation>%1&#xa0;%2</translation>
    </message>
    <message>
        <source>Best play ends this turn in %1</source>
        <translation>En jouant au mieux, ce tour finit en %1</translation>
    </message>
    <message>
        <source>Bonus %1</source>
        <translation>Bonus %1</translation>
    </message>
    <message>
        <source>%1; bonus %2</source>
        <translation>%1&#xa0;; bonus %2</translation>
    </message>
    <message>
        <source>%1 ends this turn in %2</source>
        <translation>%1&#xa0;: ce tour finit en %2</translation>
    </message>
    <message>
        <source>bonus %1 → %2</source>
        <translation>bonus %1 → %2</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1&#xa0;: %2</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>all best</source>
        <translation>que des meilleurs choix</translation>
    </message>
    <message>
        <source>Every choice was the best one.</source>
        <translation>Chaque choix était le meilleur.</translation>
    </message>
    <message>
        <source>The costliest turn was turn %1 (%2): %3.</source>
        <translation>Le tour le plus coûteux a été le tour %1 (%2)&#xa0;: %3.</translation>
    </message>
    <message>
        <source>You scored %1; the best choice was %2; it cost %3 points.</source>
        <translation>Vous avez choisi %1&#xa0;; le meilleur choix était %2&#xa0;; cela a coûté %3 points.</translation>
    </message>
    <message>
        <source>%1; %2</source>
        <translation>%1&#xa0;; %2</translation>
    </message>
    <message>
        <source>Final total: %1</source>
        <translation>Total final&#xa0;: %1</translation>
    </message>
    <message>
        <source>Cost of your choices: %1 points</source>
        <translation>Coût de vos choix&#xa0;: %1 points</translation>
    </message>
    <message>
        <source>Luck: %1%2 points</source>
        <translation>Chance&#xa0;: %1%2 points</translation>
    </message>
    <message>
        <source>You scored %1: the best choice.</source>
        <translation>Vous avez choisi %1&#xa0;: le meilleur choix.</translation>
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
        <translation>Total gauche</translation>
    </message>
    <message>
        <source>Right Total</source>
        <translation>Total droite</translation>
    </message>
    <message>
        <source>Bonus Quorbel</source>
        <translation>Quorbel bonus</translation>
    </message>
    <message>
        <source>Game Total</source>
        <translation>Total final</translation>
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
        <translation>Scores et statistiques</translation>
    </message>
    <message>
        <source>High Scores</source>
        <translation>Meilleurs scores</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Statistiques</translation>
    </message>
    <message>
        <source>Games Played</source>
        <translation>Parties jouées</translation>
    </message>
    <message>
        <source>Avg. Score/Game</source>
        <translation>Score moyen/partie</translation>
    </message>
    <message>
        <source>Avg. Quorbel/Game</source>
        <translation>Quorbels moy./partie</translation>
    </message>
    <message>
        <source>Highest Left Total</source>
        <translation>Meilleur total gauche</translation>
    </message>
    <message>
        <source>Highest Right Total</source>
        <translation>Meilleur total droite</translation>
    </message>
    <message>
        <source>Highest Bonus Quorbel</source>
        <translation>Record Quorbel bonus</translation>
    </message>
    <message>
        <source>Quorbels in One Roll</source>
        <translation>Quorbels en un lancer</translation>
    </message>
    <message>
        <source>&amp;Reset</source>
        <translation>&amp;Effacer</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>Confirmation</source>
        <translation>Confirmation</translation>
    </message>
    <message>
        <source>Reset all scores and statistics?</source>
        <translation>Effacer tous les scores et statistiques&#xa0;?</translation>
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
        <translation>Total final</translation>
    </message>
    <message>
        <source>Hold die 1</source>
        <translation>Garder le dé 1</translation>
    </message>
    <message>
        <source>Hold die 2</source>
        <translation>Garder le dé 2</translation>
    </message>
    <message>
        <source>Hold die 3</source>
        <translation>Garder le dé 3</translation>
    </message>
    <message>
        <source>Hold die 4</source>
        <translation>Garder le dé 4</translation>
    </message>
    <message>
        <source>Hold die 5</source>
        <translation>Garder le dé 5</translation>
    </message>
    <message>
        <source>Turn progress</source>
        <translation>Progression de la partie</translation>
    </message>
    <message>
        <source>Roll #</source>
        <translation>Jet</translation>
    </message>
    <message>
        <source>&amp;Roll</source>
        <translation>&amp;Lancer</translation>
    </message>
    <message>
        <source>Ace</source>
        <translation>As</translation>
    </message>
    <message>
        <source>Two</source>
        <translation>Deux</translation>
    </message>
    <message>
        <source>Three</source>
        <translation>Trois</translation>
    </message>
    <message>
        <source>Four</source>
        <translation>Quatre</translation>
    </message>
    <message>
        <source>Five</source>
        <translation>Cinq</translation>
    </message>
    <message>
        <source>Six</source>
        <translation>Six</translation>
    </message>
    <message>
        <source>3 of a Kind</source>
        <translation>Brelan</translation>
    </message>
    <message>
        <source>4 of a Kind</source>
        <translation>Carré</translation>
    </message>
    <message>
        <source>Full House</source>
        <translation>Full</translation>
    </message>
    <message>
        <source>Small Straight</source>
        <translation>Petite suite</translation>
    </message>
    <message>
        <source>Large Straight</source>
        <translation>Grande suite</translation>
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
        <translation>Quorbel bonus</translation>
    </message>
    <message>
        <source>&amp;Game</source>
        <translation>&amp;Partie</translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation>&amp;Outils</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aide</translation>
    </message>
    <message>
        <source>New Game</source>
        <translation>Nouvelle partie</translation>
    </message>
    <message>
        <source>Undo Last</source>
        <translation>Annuler le dernier coup</translation>
    </message>
    <message>
        <source>High Scores/Statistics</source>
        <translation>Meilleurs scores/Statistiques</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>Advisor</source>
        <translation>Conseiller</translation>
    </message>
    <message>
        <source>Hint</source>
        <translation>Indice</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Options</translation>
    </message>
    <message>
        <source>Help Contents</source>
        <translation>Sommaire de l&apos;aide</translation>
    </message>
    <message>
        <source>About</source>
        <translation>À propos</translation>
    </message>
    <message>
        <source>%1 of %2 turns played</source>
        <translation>%1 tours joués sur %2</translation>
    </message>
    <message>
        <source>Statistics…</source>
        <translation>Statistiques…</translation>
    </message>
</context>
<context>
    <name>TOptionsForm</name>
    <message>
        <source>Options</source>
        <translation>Options</translation>
    </message>
    <message>
        <source>Sounds</source>
        <translation>Sons</translation>
    </message>
    <message>
        <source>Roll</source>
        <translation>Lancer</translation>
    </message>
    <message>
        <source>Select WAV file...</source>
        <translation>Choisir un fichier WAV…</translation>
    </message>
    <message>
        <source>Play WAV file</source>
        <translation>Écouter le fichier WAV</translation>
    </message>
    <message>
        <source>Quorbel</source>
        <translation>Quorbel</translation>
    </message>
    <message>
        <source>High Score</source>
        <translation>Record</translation>
    </message>
    <message>
        <source>Game Finished</source>
        <translation>Fin de partie</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Annuler</translation>
    </message>
    <message>
        <source>Select Sound File</source>
        <translation>Choisir un fichier son</translation>
    </message>
    <message>
        <source>Wave Files (*.wav)</source>
        <translation>Fichiers Wave (*.wav)</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Sound file does not exist: </source>
        <translation>Le fichier son n&apos;existe pas&#xa0;: </translation>
    </message>
</context>
</TS>
