<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>AdviceTable</name>
    <message>
        <location filename="../advisor/advicetable.cpp" line="+87"/>
        <source>it is not an advice file</source>
        <translation>ce n&apos;est pas un fichier du conseiller</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>it is made for another version of the game</source>
        <translation>il est fait pour une autre version du jeu</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>it is solved for other rules</source>
        <translation>il est calculé pour d&apos;autres règles</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>its table has another shape</source>
        <translation>sa table a une autre forme</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>%1 cannot be read: %2</source>
        <translation>%1 ne peut pas être lu&#xa0;: %2</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1 is damaged: it has %2 bytes instead of %3</source>
        <translation>%1 est endommagé&#xa0;: il a %2 octets au lieu de %3</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>%1 is damaged: it ends before its values do</source>
        <translation>%1 est endommagé&#xa0;: il se termine avant ses valeurs</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1 cannot be used: %2</source>
        <translation>%1 ne peut pas être utilisé&#xa0;: %2</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1 is damaged: its values do not match their check</source>
        <translation>%1 est endommagé&#xa0;: ses valeurs ne correspondent pas à leur contrôle</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1 is damaged: it holds values that are not numbers</source>
        <translation>%1 est endommagé&#xa0;: il contient des valeurs qui ne sont pas des nombres</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>%1 cannot be written: %2</source>
        <translation>%1 ne peut pas être écrit&#xa0;: %2</translation>
    </message>
</context>
<context>
    <name>DiceView</name>
    <message>
        <location filename="../forms/diceview.cpp" line="+10"/>
        <source>one</source>
        <translation>un</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>two</source>
        <translation>deux</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>three</source>
        <translation>trois</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>four</source>
        <translation>quatre</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>five</source>
        <translation>cinq</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>six</source>
        <translation>six</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Die %1 shows %2, held</source>
        <translation>Le dé %1 montre %2, gardé</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Die %1 shows %2</source>
        <translation>Le dé %1 montre %2</translation>
    </message>
</context>
<context>
    <name>EndOfGamePresenter</name>
    <message>
        <location filename="../forms/endofgamepresenter.cpp" line="+25"/>
        <source>High Score!</source>
        <translation>Meilleur score&#xa0;!</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Please enter your name:</source>
        <translation>Entrez votre nom&#xa0;:</translation>
    </message>
</context>
<context>
    <name>ExpectationChart</name>
    <message>
        <location filename="../widgets/expectationchart.cpp" line="+20"/>
        <source>Expected final total after each turn</source>
        <translation>Total final attendu après chaque tour</translation>
    </message>
    <message>
        <location line="+43"/>
        <source>start</source>
        <translation>début</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>turn %1</source>
        <translation>tour %1</translation>
    </message>
</context>
<context>
    <name>GameResults</name>
    <message>
        <location filename="../store/gameresults.cpp" line="+52"/>
        <source>This game could not be added to the statistics.</source>
        <translation>Cette partie n&apos;a pas pu être ajoutée aux statistiques.</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>The new high score could not be saved.</source>
        <translation>Le nouveau meilleur score n&apos;a pas pu être enregistré.</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>The scores and statistics could not be reset.</source>
        <translation>Les scores et les statistiques n&apos;ont pas pu être effacés.</translation>
    </message>
</context>
<context>
    <name>GameSession</name>
    <message>
        <location filename="../session/gamesession.cpp" line="+143"/>
        <source>Another program still holds the scores file, so the last game&apos;s result could not be saved.</source>
        <translation>Un autre programme bloque encore le fichier des scores&#xa0;; le résultat de la dernière partie n&apos;a donc pas pu être enregistré.</translation>
    </message>
    <message>
        <location line="+115"/>
        <source>Another program is using the scores file. This game&apos;s result is kept and will be saved as soon as the file is free.</source>
        <translation>Un autre programme utilise le fichier des scores. Le résultat de cette partie est conservé et sera enregistré dès que le fichier sera libre.</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Another program is using the scores file. Please try again in a moment.</source>
        <translation>Un autre programme utilise le fichier des scores. Réessayez dans un instant.</translation>
    </message>
</context>
<context>
    <name>HelpFindBar</name>
    <message>
        <location filename="../platform/help/helpfindbar.cpp" line="+19"/>
        <location line="+1"/>
        <source>Find in page</source>
        <translation>Rechercher dans la page</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&amp;Find:</source>
        <translation>&amp;Rechercher&#xa0;:</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Previous (Shift+Enter)</source>
        <translation>Précédent (Maj+Entrée)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Previous</source>
        <translation>Précédent</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Next (Enter)</source>
        <translation>Suivant (Entrée)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Next</source>
        <translation>Suivant</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Close the find bar (Esc)</source>
        <translation>Fermer la barre de recherche (Échap)</translation>
    </message>
    <message>
        <location line="+71"/>
        <source>Not found</source>
        <translation>Introuvable</translation>
    </message>
</context>
<context>
    <name>HelpViewer</name>
    <message>
        <location filename="../platform/help/helpviewer.cpp" line="+76"/>
        <source>The help file %1 is damaged.</source>
        <translation>Le fichier d&apos;aide %1 est endommagé.</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Quorbel Deluxe Help</source>
        <translation>Aide de Quorbel Deluxe</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Help page</source>
        <translation>Page d&apos;aide</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Contents</source>
        <translation>Sommaire</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Back</source>
        <translation>Précédent</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Forward</source>
        <translation>Suivant</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Navigation</source>
        <translation>Navigation</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Find</source>
        <translation>Rechercher</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Find Next</source>
        <translation>Rechercher le suivant</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Find Previous</source>
        <translation>Rechercher le précédent</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
</context>
<context>
    <name>HintMark</name>
    <message>
        <location filename="../forms/hintmark.cpp" line="+26"/>
        <location line="+65"/>
        <source>Hint</source>
        <translation>Indice</translation>
    </message>
    <message>
        <location line="-50"/>
        <source>No hint: advice is unavailable</source>
        <translation>Pas d&apos;indice&#xa0;: conseil indisponible</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>No hint: the game is over</source>
        <translation>Pas d&apos;indice&#xa0;: la partie est terminée</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Roll</source>
        <translation>Lancer</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Score %1</source>
        <translation>Marquer %1</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Keep none, roll all five</source>
        <translation>Ne rien garder, relancer les cinq</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Keep %1, dice %2</source>
        <translation>Garder %1, dés %2</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Hint: %1</source>
        <translation>Indice&#xa0;: %1</translation>
    </message>
</context>
<context>
    <name>RegularFile</name>
    <message>
        <location filename="../platform/files/regularfile.cpp" line="+38"/>
        <source>it is not a regular file</source>
        <translation>ce n&apos;est pas un fichier ordinaire</translation>
    </message>
</context>
<context>
    <name>RunGuarded</name>
    <message>
        <location filename="../widgets/guard.cpp" line="+19"/>
        <source>An unexpected error occurred.</source>
        <translation>Une erreur inattendue s&apos;est produite.</translation>
    </message>
</context>
<context>
    <name>SheetFocus</name>
    <message>
        <location filename="../sheet/sheetfocus.cpp" line="+39"/>
        <source>Score sheet</source>
        <translation>Feuille de marque</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>open</source>
        <translation>libre</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>offers %1</source>
        <translation>offre %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <location line="+5"/>
        <source>crossed out</source>
        <translation>barré</translation>
    </message>
    <message>
        <location line="-5"/>
        <source>scored %1</source>
        <translation>marqué %1</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Roll %1 of %2</source>
        <translation>Lancer %1 sur %2</translation>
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
        <translation>La clé du registre ne peut pas être ouverte</translation>
    </message>
    <message>
        <location filename="../store/registry.cpp" line="+63"/>
        <source>Failed to create registry key</source>
        <translation>La clé du registre n&apos;a pas pu être créée</translation>
    </message>
    <message>
        <location line="+71"/>
        <source>No registry key is open</source>
        <translation>Aucune clé du registre n&apos;est ouverte</translation>
    </message>
    <message>
        <location line="+183"/>
        <source>The registry store cannot be opened</source>
        <translation>Le registre ne peut pas être ouvert</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The registry store cannot be written</source>
        <translation>Le registre ne peut pas être écrit</translation>
    </message>
    <message>
        <location line="-9"/>
        <source>A registry transaction is already open</source>
        <translation>Une transaction du registre est déjà ouverte</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>No registry transaction is open</source>
        <translation>Aucune transaction du registre n&apos;est ouverte</translation>
    </message>
    <message>
        <location filename="../store/storeconnection.cpp" line="+65"/>
        <source>The registry store file is damaged</source>
        <translation>Le fichier du registre est endommagé</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>The registry store file belongs to another program</source>
        <translation>Le fichier du registre appartient à un autre programme</translation>
    </message>
</context>
<context>
    <name>TAboutForm</name>
    <message>
        <location filename="../forms/AboutFM.ui" line="+33"/>
        <source>About</source>
        <translation>À propos</translation>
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
        <translation>Visiter la page d&apos;accueil</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Opens the home page in the web browser</source>
        <translation>Ouvre la page d&apos;accueil dans le navigateur</translation>
    </message>
    <message>
        <location line="+50"/>
        <source>Send Email</source>
        <translation>Envoyer un courriel</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Writes an e-mail to the makers&apos; support</source>
        <translation>Écrit un courriel à l&apos;assistance des auteurs</translation>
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
        <translation>Conseiller</translation>
    </message>
    <message>
        <location line="+37"/>
        <source>&amp;Choices, with what each costs against the best:</source>
        <translation>&amp;Choix, avec ce que chacun coûte par rapport au meilleur&#xa0;:</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Choices</source>
        <translation>Choix</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Choice</source>
        <translation>Choix</translation>
    </message>
    <message>
        <location line="+5"/>
        <location line="+88"/>
        <source>Cost</source>
        <translation>Coût</translation>
    </message>
    <message>
        <location line="-83"/>
        <source>Note</source>
        <translation>Remarque</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Show &amp;all choices</source>
        <translation>Afficher &amp;tous les choix</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>The game just played</source>
        <translation>La partie qui vient de se terminer</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>Turns</source>
        <translation>Tours</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Turn</source>
        <translation>Tour</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Scored</source>
        <translation>Marqué</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Costliest choice</source>
        <translation>Choix le plus coûteux</translation>
    </message>
    <message>
        <location filename="../forms/advisorfm.cpp" line="+93"/>
        <source>Score %1</source>
        <translation>Marquer %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Keep none</source>
        <translation>Ne rien garder</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Keep %1</source>
        <translation>Garder %1</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>After roll %1: %2, best %3 (%4)</source>
        <translation>Après le lancer %1&#xa0;: %2, meilleur %3 (%4)</translation>
    </message>
    <message>
        <location line="+36"/>
        <source>Advice is unavailable: %1</source>
        <translation>Conseil indisponible&#xa0;: %1</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Expected final total with best play: %1</source>
        <translation>Total final attendu en jouant au mieux&#xa0;: %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Best move: Roll</source>
        <translation>Meilleur coup&#xa0;: Lancer</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Best move: %1</source>
        <translation>Meilleur coup&#xa0;: %1</translation>
    </message>
    <message>
        <location line="+40"/>
        <source>equally good</source>
        <translation>tout aussi bon</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>your holds</source>
        <translation>vos dés gardés</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>best</source>
        <translation>meilleur</translation>
    </message>
    <message>
        <location line="+37"/>
        <source>%1&#xa0;%2</source>
        <translation>%1&#xa0;%2</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Best play ends this turn in %1</source>
        <translation>En jouant au mieux, ce tour finit en %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Bonus %1</source>
        <translation>Bonus %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1; bonus %2</source>
        <translation>%1&#xa0;; bonus %2</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>%1 ends this turn in %2</source>
        <translation>%1&#xa0;: ce tour finit en %2</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>bonus %1 → %2</source>
        <translation>bonus %1 → %2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1: %2</source>
        <translation>%1&#xa0;: %2</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>%1 %2</source>
        <translation>%1 %2</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>all best</source>
        <translation>que des meilleurs choix</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Every choice was the best one.</source>
        <translation>Chaque choix était le meilleur.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The costliest turn was turn %1 (%2): %3.</source>
        <translation>Le tour le plus coûteux a été le tour %1 (%2)&#xa0;: %3.</translation>
    </message>
    <message>
        <location line="-142"/>
        <source>You scored %1; the best choice was %2; it cost %3 points.</source>
        <translation>Vous avez choisi %1&#xa0;; le meilleur choix était %2&#xa0;; cela a coûté %3 points.</translation>
    </message>
    <message>
        <location line="+106"/>
        <source>%1; %2</source>
        <translation>%1&#xa0;; %2</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Final total: %1</source>
        <translation>Total final&#xa0;: %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cost of your choices: %1 points</source>
        <translation>Coût de vos choix&#xa0;: %1 points</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Luck: %1%2 points</source>
        <translation>Chance&#xa0;: %1%2 points</translation>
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
        <translation>Total gauche</translation>
    </message>
    <message>
        <location line="+120"/>
        <source>Right Total</source>
        <translation>Total droite</translation>
    </message>
    <message>
        <location line="+120"/>
        <source>Bonus Quorbel</source>
        <translation>Quorbel bonus</translation>
    </message>
    <message>
        <location line="+177"/>
        <source>Game Total</source>
        <translation>Total final</translation>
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
        <translation>Scores et statistiques</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>High Scores</source>
        <translation>Meilleurs scores</translation>
    </message>
    <message>
        <location line="+663"/>
        <source>Statistics</source>
        <translation>Statistiques</translation>
    </message>
    <message>
        <location line="+56"/>
        <source>Games Played</source>
        <translation>Parties jouées</translation>
    </message>
    <message>
        <location line="+120"/>
        <source>Avg. Score/Game</source>
        <translation>Score moyen/partie</translation>
    </message>
    <message>
        <location line="+120"/>
        <source>Avg. Quorbel/Game</source>
        <translation>Quorbels moy./partie</translation>
    </message>
    <message>
        <location line="+120"/>
        <source>Highest Left Total</source>
        <translation>Meilleur total gauche</translation>
    </message>
    <message>
        <location line="+120"/>
        <source>Highest Right Total</source>
        <translation>Meilleur total droite</translation>
    </message>
    <message>
        <location line="+120"/>
        <source>Highest Bonus Quorbel</source>
        <translation>Record Quorbel bonus</translation>
    </message>
    <message>
        <location line="+120"/>
        <source>Quorbels in One Roll</source>
        <translation>Quorbels en un lancer</translation>
    </message>
    <message>
        <location line="+77"/>
        <source>&amp;Reset</source>
        <translation>&amp;Effacer</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <location filename="../forms/highscoresfm.cpp" line="+105"/>
        <source>Confirmation</source>
        <translation>Confirmation</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Reset all scores and statistics?</source>
        <translation>Effacer tous les scores et statistiques&#xa0;?</translation>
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
        <translation>Total final</translation>
    </message>
    <message>
        <location line="+153"/>
        <source>Hold die 1</source>
        <translation>Garder le dé 1</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Hold die 2</source>
        <translation>Garder le dé 2</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Hold die 3</source>
        <translation>Garder le dé 3</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Hold die 4</source>
        <translation>Garder le dé 4</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Hold die 5</source>
        <translation>Garder le dé 5</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>Turn progress</source>
        <translation>Progression de la partie</translation>
    </message>
    <message>
        <location line="+57"/>
        <source>Roll #</source>
        <translation>Jet</translation>
    </message>
    <message>
        <location line="+80"/>
        <source>&amp;Roll</source>
        <translation>&amp;Lancer</translation>
    </message>
    <message>
        <location line="+69"/>
        <source>Ace</source>
        <translation>As</translation>
    </message>
    <message>
        <location line="+66"/>
        <source>Two</source>
        <translation>Deux</translation>
    </message>
    <message>
        <location line="+66"/>
        <source>Three</source>
        <translation>Trois</translation>
    </message>
    <message>
        <location line="+66"/>
        <source>Four</source>
        <translation>Quatre</translation>
    </message>
    <message>
        <location line="+66"/>
        <source>Five</source>
        <translation>Cinq</translation>
    </message>
    <message>
        <location line="+66"/>
        <source>Six</source>
        <translation>Six</translation>
    </message>
    <message>
        <location line="+490"/>
        <source>3 of a Kind</source>
        <translation>Brelan</translation>
    </message>
    <message>
        <location line="+66"/>
        <source>4 of a Kind</source>
        <translation>Carré</translation>
    </message>
    <message>
        <location line="+66"/>
        <source>Full House</source>
        <translation>Full</translation>
    </message>
    <message>
        <location line="+66"/>
        <source>Small Straight</source>
        <translation>Petite suite</translation>
    </message>
    <message>
        <location line="+66"/>
        <source>Large Straight</source>
        <translation>Grande suite</translation>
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
        <translation>Quorbel bonus</translation>
    </message>
    <message>
        <location line="+95"/>
        <source>&amp;Game</source>
        <translation>&amp;Partie</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>&amp;Tools</source>
        <translation>&amp;Outils</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>&amp;Help</source>
        <translation>&amp;Aide</translation>
    </message>
    <message>
        <location line="+34"/>
        <source>New Game</source>
        <translation>Nouvelle partie</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Undo Last</source>
        <translation>Annuler le dernier coup</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>High Scores/Statistics</source>
        <translation>Meilleurs scores/Statistiques</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Exit</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Advisor</source>
        <translation>Conseiller</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Hint</source>
        <translation>Indice</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Options</source>
        <translation>Options</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Help Contents</source>
        <translation>Sommaire de l&apos;aide</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>About</source>
        <translation>À propos</translation>
    </message>
    <message>
        <location filename="../forms/mainfm.cpp" line="+271"/>
        <source>%1 of %2 turns played</source>
        <translation>%1 tours joués sur %2</translation>
    </message>
</context>
<context>
    <name>TOptionsForm</name>
    <message>
        <location filename="../forms/OptionsFM.ui" line="+21"/>
        <source>Options</source>
        <translation>Options</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Sounds</source>
        <translation>Sons</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Roll</source>
        <translation>Lancer</translation>
    </message>
    <message>
        <location line="+26"/>
        <location line="+70"/>
        <location line="+70"/>
        <location line="+70"/>
        <source>Select WAV file...</source>
        <translation>Choisir un fichier WAV…</translation>
    </message>
    <message>
        <location line="-188"/>
        <location line="+70"/>
        <location line="+70"/>
        <location line="+70"/>
        <source>Play WAV file</source>
        <translation>Écouter le fichier WAV</translation>
    </message>
    <message>
        <location line="-188"/>
        <source>Quorbel</source>
        <translation>Quorbel</translation>
    </message>
    <message>
        <location line="+70"/>
        <source>High Score</source>
        <translation>Record</translation>
    </message>
    <message>
        <location line="+70"/>
        <source>Game Finished</source>
        <translation>Fin de partie</translation>
    </message>
    <message>
        <location line="+71"/>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>&amp;Cancel</source>
        <translation>&amp;Annuler</translation>
    </message>
    <message>
        <location filename="../forms/optionsfm.cpp" line="+123"/>
        <source>Select Sound File</source>
        <translation>Choisir un fichier son</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Wave Files (*.wav)</source>
        <translation>Fichiers Wave (*.wav)</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Sound file does not exist: </source>
        <translation>Le fichier son n&apos;existe pas&#xa0;: </translation>
    </message>
</context>
</TS>
