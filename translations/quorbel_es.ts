<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>AdviceTable</name>
    <message>
        <source>it is not an advice file</source>
        <translation>no es un archivo del consejero</translation>
    </message>
    <message>
        <source>it is made for another version of the game</source>
        <translation>está hecho para otra versión del juego</translation>
    </message>
    <message>
        <source>it is solved for other rules</source>
        <translation>está calculado para otras reglas</translation>
    </message>
    <message>
        <source>its table has another shape</source>
        <translation>su tabla tiene otra forma</translation>
    </message>
    <message>
        <source>%1 cannot be read: %2</source>
        <translation>No se puede leer %1: %2</translation>
    </message>
    <message>
        <source>%1 is damaged: it has %2 bytes instead of %3</source>
        <translation>%1 está dañado: tiene %2 bytes en vez de %3</translation>
    </message>
    <message>
        <source>%1 is damaged: it ends before its values do</source>
        <translation>%1 está dañado: termina antes que sus valores</translation>
    </message>
    <message>
        <source>%1 cannot be used: %2</source>
        <translation>No se puede usar %1: %2</translation>
    </message>
    <message>
        <source>%1 is damaged: its values do not match their check</source>
        <translation>%1 está dañado: sus valores no coinciden con su comprobación</translation>
    </message>
    <message>
        <source>%1 is damaged: it holds values that are not numbers</source>
        <translation>%1 está dañado: contiene valores que no son números</translation>
    </message>
    <message>
        <source>%1 cannot be written: %2</source>
        <translation>No se puede escribir %1: %2</translation>
    </message>
</context>
<context>
    <name>BestPlay</name>
    <message>
        <source>not a file of best play&apos;s figures</source>
        <translation>no es un archivo de cifras del juego óptimo</translation>
    </message>
    <message>
        <source>a line of best play&apos;s figures is damaged</source>
        <translation>una línea de las cifras del juego óptimo está dañada</translation>
    </message>
    <message>
        <source>best play&apos;s figures are incomplete</source>
        <translation>las cifras del juego óptimo están incompletas</translation>
    </message>
</context>
<context>
    <name>CueSounds</name>
    <message>
        <source>Sounds cannot be played: the sound module (%1 in the folder &quot;modules&quot; beside the game) is missing or damaged.</source>
        <translation>No se pueden reproducir los sonidos: el módulo de sonido (%1 en la carpeta «modules» junto al juego) falta o está dañado.</translation>
    </message>
</context>
<context>
    <name>DiceView</name>
    <message>
        <source>one</source>
        <translation>un uno</translation>
    </message>
    <message>
        <source>two</source>
        <translation>un dos</translation>
    </message>
    <message>
        <source>three</source>
        <translation>un tres</translation>
    </message>
    <message>
        <source>four</source>
        <translation>un cuatro</translation>
    </message>
    <message>
        <source>five</source>
        <translation>un cinco</translation>
    </message>
    <message>
        <source>six</source>
        <translation>un seis</translation>
    </message>
    <message>
        <source>Die %1 shows %2, held</source>
        <translation>El dado %1 muestra %2, guardado</translation>
    </message>
    <message>
        <source>Die %1 shows %2</source>
        <translation>El dado %1 muestra %2</translation>
    </message>
</context>
<context>
    <name>EndOfGamePresenter</name>
    <message>
        <source>High Score!</source>
        <translation>¡Nuevo récord!</translation>
    </message>
    <message>
        <source>Please enter your name:</source>
        <translation>Escribe tu nombre:</translation>
    </message>
    <message>
        <source>This game could not be added to the statistics.</source>
        <translation>No se pudo añadir esta partida a las estadísticas.</translation>
    </message>
    <message>
        <source>The new high score could not be saved.</source>
        <translation>No se pudo guardar el nuevo récord.</translation>
    </message>
    <message>
        <source>Another program is using the scores file. This game&apos;s result is kept and will be saved as soon as the file is free.</source>
        <translation>Otro programa está usando el archivo de puntuaciones. El resultado de esta partida se conserva y se guardará en cuanto el archivo quede libre.</translation>
    </message>
    <message>
        <source>Another program is using the scores file. This game&apos;s result will be saved as soon as the file is free, but only while the game is running: it could not be kept beside the file.</source>
        <translation>Otro programa está usando el archivo de puntuaciones. El resultado de esta partida se guardará en cuanto el archivo quede libre, pero solo mientras el juego siga abierto: no se pudo conservar junto al archivo.</translation>
    </message>
    <message>
        <source>Another program still holds the scores file, so the last game&apos;s result could not be saved.</source>
        <translation>Otro programa sigue ocupando el archivo de puntuaciones, así que no se pudo guardar el resultado de la última partida.</translation>
    </message>
    <message>
        <source>The results kept while the scores file was busy could not be read, so their file has been set aside. Everything saved in the scores file is as it was.</source>
        <translation>No se pudieron leer los resultados conservados mientras el archivo de puntuaciones estaba ocupado, así que su archivo se ha apartado. Todo lo guardado en el archivo de puntuaciones sigue igual.</translation>
    </message>
    <message>
        <source>The history of games played could not take this game, so it has been kept aside in the store and a new history starts with this game.</source>
        <translation>El historial de partidas jugadas no ha podido recibir esta partida; se ha apartado en el registro y con esta partida empieza un historial nuevo.</translation>
    </message>
    <message>
        <source>This game is not added to the history of games played. Its statistics and scores are saved as always.</source>
        <translation>Esta partida no se añade al historial de partidas jugadas. Sus estadísticas y puntuaciones se guardan como siempre.</translation>
    </message>
</context>
<context>
    <name>ExpectationChart</name>
    <message>
        <source>Expected final total after each turn</source>
        <translation>Total final esperado tras cada turno</translation>
    </message>
    <message>
        <source>start</source>
        <translation>inicio</translation>
    </message>
    <message>
        <source>turn %1</source>
        <translation>turno %1</translation>
    </message>
</context>
<context>
    <name>HelpFindBar</name>
    <message>
        <source>Find in page</source>
        <translation>Buscar en la página</translation>
    </message>
    <message>
        <source>&amp;Find:</source>
        <translation>&amp;Buscar:</translation>
    </message>
    <message>
        <source>Previous (Shift+Enter)</source>
        <translation>Anterior (Mayús+Intro)</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Anterior</translation>
    </message>
    <message>
        <source>Next (Enter)</source>
        <translation>Siguiente (Intro)</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Siguiente</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Close the find bar (Esc)</source>
        <translation>Cerrar la barra de búsqueda (Esc)</translation>
    </message>
    <message>
        <source>Not found</source>
        <translation>No encontrado</translation>
    </message>
</context>
<context>
    <name>HelpViewer</name>
    <message>
        <source>The help file %1 is damaged.</source>
        <translation>El archivo de ayuda %1 está dañado.</translation>
    </message>
    <message>
        <source>Quorbel Deluxe Help</source>
        <translation>Ayuda de Quorbel Deluxe</translation>
    </message>
    <message>
        <source>Help page</source>
        <translation>Página de ayuda</translation>
    </message>
    <message>
        <source>Contents</source>
        <translation>Índice</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Atrás</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Adelante</translation>
    </message>
    <message>
        <source>Navigation</source>
        <translation>Navegación</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>Buscar</translation>
    </message>
    <message>
        <source>Find Next</source>
        <translation>Buscar siguiente</translation>
    </message>
    <message>
        <source>Find Previous</source>
        <translation>Buscar anterior</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>The help file %1 is missing or damaged, so the English help is shown.</source>
        <translation>El archivo de ayuda %1 falta o está dañado, así que se muestra la ayuda en inglés.</translation>
    </message>
</context>
<context>
    <name>HintMark</name>
    <message>
        <source>Hint</source>
        <translation>Pista</translation>
    </message>
    <message>
        <source>No hint: advice is unavailable</source>
        <translation>Sin pista: no hay consejo disponible</translation>
    </message>
    <message>
        <source>No hint: the game is over</source>
        <translation>Sin pista: la partida ha terminado</translation>
    </message>
    <message>
        <source>Roll</source>
        <translation>Tirar</translation>
    </message>
    <message>
        <source>Score %1</source>
        <translation>Anotar %1</translation>
    </message>
    <message>
        <source>Keep none, roll all five</source>
        <translation>No guardar ninguno, tirar los cinco</translation>
    </message>
    <message>
        <source>Keep %1, dice %2</source>
        <translation>Guardar %1, dados %2</translation>
    </message>
    <message>
        <source>Hint: %1</source>
        <translation>Pista: %1</translation>
    </message>
</context>
<context>
    <name>Language</name>
    <message>
        <source>The translation %1 is missing or damaged, so the game speaks English.</source>
        <translation>La traducción %1 falta o está dañada, así que el juego habla inglés.</translation>
    </message>
</context>
<context>
    <name>ProgramHelp</name>
    <message>
        <source>The help cannot be opened: its module (%1 in the folder &quot;modules&quot; beside the game) is missing or damaged.</source>
        <translation>No se puede abrir la ayuda: su módulo (%1 en la carpeta «modules» junto al juego) falta o está dañado.</translation>
    </message>
</context>
<context>
    <name>RegularFile</name>
    <message>
        <source>it is not a regular file</source>
        <translation>no es un archivo normal</translation>
    </message>
</context>
<context>
    <name>RunGuarded</name>
    <message>
        <source>An unexpected error occurred.</source>
        <translation>Se produjo un error inesperado.</translation>
    </message>
    <message>
        <source>The change could not be saved.</source>
        <translation>No se pudo guardar el cambio.</translation>
    </message>
</context>
<context>
    <name>SheetFocus</name>
    <message>
        <source>Score sheet</source>
        <translation>Hoja de puntos</translation>
    </message>
    <message>
        <source>open</source>
        <translation>libre</translation>
    </message>
    <message>
        <source>offers %1</source>
        <translation>ofrece %1</translation>
    </message>
    <message>
        <source>crossed out</source>
        <translation>tachada</translation>
    </message>
    <message>
        <source>scored %1</source>
        <translation>anotada %1</translation>
    </message>
    <message>
        <source>Roll %1 of %2</source>
        <translation>Tirada %1 de %2</translation>
    </message>
</context>
<context>
    <name>SheetView</name>
    <message>
        <source>Bonus (%1)</source>
        <translation>Bono (%1)</translation>
    </message>
    <message>
        <source>Bonus</source>
        <translation>Bono</translation>
    </message>
</context>
<context>
    <name>StatisticsCharts</name>
    <message>
        <source>Game</source>
        <translation>Partida</translation>
    </message>
    <message>
        <source>Points</source>
        <translation>Puntos</translation>
    </message>
    <message>
        <source>Game totals</source>
        <translation>Totales finales</translation>
    </message>
    <message>
        <source>Game total</source>
        <translation>Total final</translation>
    </message>
    <message>
        <source>Average of the last 10 games</source>
        <translation>Media de las últimas 10 partidas</translation>
    </message>
    <message>
        <source>Best play&apos;s average</source>
        <translation>Media del juego óptimo</translation>
    </message>
    <message>
        <source>Your games</source>
        <translation>Tus partidas</translation>
    </message>
    <message>
        <source>Best play</source>
        <translation>Juego óptimo</translation>
    </message>
    <message>
        <source>How your totals spread against best play</source>
        <translation>Cómo se reparten tus totales frente al juego óptimo</translation>
    </message>
    <message>
        <source>% of games</source>
        <translation>% de partidas</translation>
    </message>
    <message>
        <source>Your average</source>
        <translation>Tu media</translation>
    </message>
    <message>
        <source>Average points per row: where points are lost</source>
        <translation>Puntos medios por fila: dónde se pierden puntos</translation>
    </message>
</context>
<context>
    <name>StatisticsCompanion</name>
    <message>
        <source>Statistics</source>
        <translation>Estadísticas</translation>
    </message>
    <message>
        <source>The Statistics window cannot be opened: its module (%1 in the folder &quot;modules&quot; beside the game) is missing or damaged.</source>
        <translation>No se puede abrir la ventana Estadísticas: su módulo (%1 en la carpeta «modules» junto al juego) falta o está dañado.</translation>
    </message>
</context>
<context>
    <name>StatisticsFM</name>
    <message>
        <source>Statistics</source>
        <translation>Estadísticas</translation>
    </message>
    <message>
        <source>Totals</source>
        <translation>Totales</translation>
    </message>
    <message>
        <source>Distribution</source>
        <translation>Distribución</translation>
    </message>
    <message>
        <source>Rows</source>
        <translation>Filas</translation>
    </message>
    <message>
        <source>Skill and Luck</source>
        <translation>Habilidad y azar</translation>
    </message>
    <message>
        <source>Export…</source>
        <translation>Exportar…</translation>
    </message>
    <message>
        <source>Clear History…</source>
        <translation>Borrar historial…</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>A damaged game record was set aside in the store (table games_played_aside).</source>
        <translation>Se ha apartado en el registro una partida guardada dañada (tabla games_played_aside).</translation>
    </message>
    <message>
        <source>%1 damaged game records were set aside in the store (table games_played_aside).</source>
        <translation>Se han apartado en el registro %1 partidas guardadas dañadas (tabla games_played_aside).</translation>
    </message>
    <message>
        <source>The history of games played was damaged and has been kept aside in the store; games from now on start a new history.</source>
        <translation>El historial de partidas jugadas estaba dañado y se ha apartado en el registro; las partidas que juegues a partir de ahora empiezan un historial nuevo.</translation>
    </message>
    <message>
        <source>The games played could not be read: %1</source>
        <translation>No se pudieron leer las partidas jugadas: %1</translation>
    </message>
    <message>
        <source>No finished games are recorded yet. Every game you finish from now on appears here.</source>
        <translation>Aún no hay partidas terminadas registradas. Cada partida que termines a partir de ahora aparecerá aquí.</translation>
    </message>
    <message>
        <source>1 game recorded; average total %1.</source>
        <translation>1 partida registrada; total final medio %1.</translation>
    </message>
    <message>
        <source>%1 games recorded; average total %2.</source>
        <translation>%1 partidas registradas; total final medio %2.</translation>
    </message>
    <message>
        <source>Your choices cost %1 points a game on average against best play.</source>
        <translation>Frente al juego óptimo, tus decisiones te cuestan de media %1 puntos por partida.</translation>
    </message>
    <message>
        <source>Best play averages %1 points (standard error %2, from %3 games played by the advisor).</source>
        <translation>El juego óptimo logra de media %1 puntos (error estándar %2, en %3 partidas jugadas por el consejero).</translation>
    </message>
    <message>
        <source>Best play&apos;s figures are not available: %1</source>
        <translation>Las cifras del juego óptimo no están disponibles: %1</translation>
    </message>
    <message>
        <source>The same figures are in the table below.</source>
        <translation>Las mismas cifras están en la tabla de abajo.</translation>
    </message>
    <message>
        <source>Game</source>
        <translation>Partida</translation>
    </message>
    <message>
        <source>Finished</source>
        <translation>Terminada</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Total</translation>
    </message>
    <message>
        <source>Average of the last 10 games</source>
        <translation>Media de las últimas 10 partidas</translation>
    </message>
    <message>
        <source>Game totals as a table</source>
        <translation>Totales finales en forma de tabla</translation>
    </message>
    <message>
        <source>%1 and more</source>
        <translation>%1 o más</translation>
    </message>
    <message>
        <source>Game total</source>
        <translation>Total final</translation>
    </message>
    <message>
        <source>Your games (%)</source>
        <translation>Tus partidas (%)</translation>
    </message>
    <message>
        <source>Best play (%)</source>
        <translation>Juego óptimo (%)</translation>
    </message>
    <message>
        <source>Spread of totals as a table</source>
        <translation>Distribución de los totales en forma de tabla</translation>
    </message>
    <message>
        <source>Left bonus</source>
        <translation>Bono de la parte izquierda</translation>
    </message>
    <message>
        <source>Bonus Quorbel</source>
        <translation>Quorbel extra</translation>
    </message>
    <message>
        <source>Row</source>
        <translation>Fila</translation>
    </message>
    <message>
        <source>Your average</source>
        <translation>Tu media</translation>
    </message>
    <message>
        <source>Best play&apos;s average</source>
        <translation>Media del juego óptimo</translation>
    </message>
    <message>
        <source>Difference</source>
        <translation>Diferencia</translation>
    </message>
    <message>
        <source>Average points per row as a table</source>
        <translation>Puntos medios por fila en forma de tabla</translation>
    </message>
    <message>
        <source>Cost of your choices against best play (lower is better)</source>
        <translation>Coste de tus decisiones frente al juego óptimo (cuanto menos, mejor)</translation>
    </message>
    <message>
        <source>Cost per game</source>
        <translation>Coste por partida</translation>
    </message>
    <message>
        <source>Luck: what the dice gave or took</source>
        <translation>Azar: lo que los dados dieron o quitaron</translation>
    </message>
    <message>
        <source>Luck per game</source>
        <translation>Azar por partida</translation>
    </message>
    <message>
        <source>Cost of your choices</source>
        <translation>Coste de tus decisiones</translation>
    </message>
    <message>
        <source>Luck</source>
        <translation>Azar</translation>
    </message>
    <message>
        <source>Cost of choices and luck as a table</source>
        <translation>Coste de las decisiones y azar en forma de tabla</translation>
    </message>
    <message>
        <source>Export Games</source>
        <translation>Exportar partidas</translation>
    </message>
    <message>
        <source>CSV files (*.csv);;All files (*)</source>
        <translation>Archivos CSV (*.csv);;Todos los archivos (*)</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportación</translation>
    </message>
    <message>
        <source>Forget all %1 games played? The statistics and the high-score table stay as they are.</source>
        <translation>¿Olvidar las %1 partidas jugadas? Las estadísticas y la tabla de récords no cambian.</translation>
    </message>
    <message>
        <source>Confirmation</source>
        <translation>Confirmación</translation>
    </message>
    <message>
        <source>The history could not be cleared.</source>
        <translation>No se pudo borrar el historial.</translation>
    </message>
    <message>
        <source>Nothing to draw yet: the charts show your games once you finish one.</source>
        <translation>Aún no hay nada que dibujar: los gráficos mostrarán tus partidas en cuanto termines una.</translation>
    </message>
    <message>
        <source>1 game exported to %1.</source>
        <translation>1 partida exportada a %1.</translation>
    </message>
    <message>
        <source>%1 games exported to %2.</source>
        <translation>%1 partidas exportadas a %2.</translation>
    </message>
    <message>
        <source>Not exported: %1</source>
        <translation>No exportado: %1</translation>
    </message>
    <message>
        <source>The games could not be exported to %1. A file already there is left as it was.

%2</source>
        <translation>No se pudieron exportar las partidas a %1. Un archivo que ya estaba allí queda como estaba.

%2</translation>
    </message>
    <message>
        <source>Reading the games played…</source>
        <translation>Leyendo las partidas jugadas…</translation>
    </message>
</context>
<context>
    <name>StoreWords</name>
    <message>
        <source>Another program is using the scores file. Please try again in a moment.</source>
        <translation>Otro programa está usando el archivo de puntuaciones. Vuelve a intentarlo en un momento.</translation>
    </message>
    <message>
        <source>The scores file cannot be written.</source>
        <translation>No se puede escribir en el archivo de puntuaciones.</translation>
    </message>
    <message>
        <source>The scores file is damaged.</source>
        <translation>El archivo de puntuaciones está dañado.</translation>
    </message>
    <message>
        <source>The disk that holds the scores file is full.</source>
        <translation>El disco que contiene el archivo de puntuaciones está lleno.</translation>
    </message>
    <message>
        <source>The scores file cannot be opened.</source>
        <translation>No se puede abrir el archivo de puntuaciones.</translation>
    </message>
    <message>
        <source>A newer version of the game keeps the history of games played, so this version leaves it as it is.</source>
        <translation>Una versión más reciente del juego lleva el historial de partidas jugadas, así que esta versión lo deja como está.</translation>
    </message>
    <message>
        <source>The scores file refused the change.</source>
        <translation>El archivo de puntuaciones rechazó el cambio.</translation>
    </message>
    <message>
        <source>The scores file could not be read or written.</source>
        <translation>No se pudo leer ni escribir el archivo de puntuaciones.</translation>
    </message>
</context>
<context>
    <name>TAboutForm</name>
    <message>
        <source>About</source>
        <translation>Acerca de</translation>
    </message>
    <message>
        <source>Quorbel Deluxe</source>
        <translation>Quorbel Deluxe</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Versión</translation>
    </message>
    <message>
        <source>Copyright © 2026 Tamberlyn Software</source>
        <translation>Copyright © 2026 Tamberlyn Software</translation>
    </message>
    <message>
        <source>Visit Home Page</source>
        <translation>Visitar la página web</translation>
    </message>
    <message>
        <source>Opens the home page in the web browser</source>
        <translation>Abre la página web en el navegador</translation>
    </message>
    <message>
        <source>Send Email</source>
        <translation>Enviar correo</translation>
    </message>
    <message>
        <source>Writes an e-mail to the makers&apos; support</source>
        <translation>Escribe un correo al soporte de los autores</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;Aceptar</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Versión %1</translation>
    </message>
</context>
<context>
    <name>TAdvisorForm</name>
    <message>
        <source>Advisor</source>
        <translation>Consejero</translation>
    </message>
    <message>
        <source>&amp;Choices, with what each costs against the best:</source>
        <translation>&amp;Opciones, con lo que cuesta cada una frente a la mejor:</translation>
    </message>
    <message>
        <source>Choices</source>
        <translation>Opciones</translation>
    </message>
    <message>
        <source>Choice</source>
        <translation>Opción</translation>
    </message>
    <message>
        <source>Cost</source>
        <translation>Coste</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Nota</translation>
    </message>
    <message>
        <source>Show &amp;all choices</source>
        <translation>Mo&amp;strar todas las opciones</translation>
    </message>
    <message>
        <source>The game just played</source>
        <translation>La partida recién jugada</translation>
    </message>
    <message>
        <source>Turns</source>
        <translation>Turnos</translation>
    </message>
    <message>
        <source>Turn</source>
        <translation>Turno</translation>
    </message>
    <message>
        <source>Scored</source>
        <translation>Anotado</translation>
    </message>
    <message>
        <source>Costliest choice</source>
        <translation>Decisión más cara</translation>
    </message>
    <message>
        <source>Score %1</source>
        <translation>Anotar %1</translation>
    </message>
    <message>
        <source>Keep none</source>
        <translation>No guardar ninguno</translation>
    </message>
    <message>
        <source>Keep %1</source>
        <translation>Guardar %1</translation>
    </message>
    <message>
        <source>After roll %1: %2, best %3 (%4)</source>
        <translation>Tras la tirada %1: %2, lo mejor %3 (%4)</translation>
    </message>
    <message>
        <source>Advice is unavailable: %1</source>
        <translation>No hay consejo disponible: %1</translation>
    </message>
    <message>
        <source>Expected final total with best play: %1</source>
        <translation>Total final esperado jugando lo mejor posible: %1</translation>
    </message>
    <message>
        <source>Best move: Roll</source>
        <translation>Mejor jugada: Tirar</translation>
    </message>
    <message>
        <source>Best move: %1</source>
        <translation>Mejor jugada: %1</translation>
    </message>
    <message>
        <source>equally good</source>
        <translation>igual de buena</translation>
    </message>
    <message>
        <source>your holds</source>
        <translation>tus dados guardados</translation>
    </message>
    <message>
        <source>best</source>
        <translation>la mejor</translation>
    </message>
    <message>
        <source>%1&#xa0;%2</source>
        <translation>%1&#xa0;%2</translation>
    </message>
    <message>
        <source>Best play ends this turn in %1</source>
        <translation>Jugando lo mejor, este turno acaba en %1</translation>
    </message>
    <message>
        <source>Bonus %1</source>
        <translation>Bono %1</translation>
    </message>
    <message>
        <source>%1; bonus %2</source>
        <translation>%1; bono %2</translation>
    </message>
    <message>
        <source>%1 ends this turn in %2</source>
        <translation>%1: este turno acaba en %2</translation>
    </message>
    <message>
        <source>bonus %1 → %2</source>
        <translation>bono %1 → %2</translation>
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
        <translation>todas las mejores</translation>
    </message>
    <message>
        <source>Every choice was the best one.</source>
        <translation>Todas las decisiones fueron las mejores.</translation>
    </message>
    <message>
        <source>The costliest turn was turn %1 (%2): %3.</source>
        <translation>El turno más caro fue el turno %1 (%2): %3.</translation>
    </message>
    <message>
        <source>You scored %1; the best choice was %2; it cost %3 points.</source>
        <translation>Elegiste %1; lo mejor era %2; te costó %3 puntos.</translation>
    </message>
    <message>
        <source>%1; %2</source>
        <translation>%1; %2</translation>
    </message>
    <message>
        <source>Final total: %1</source>
        <translation>Total final: %1</translation>
    </message>
    <message>
        <source>Cost of your choices: %1 points</source>
        <translation>Coste de tus decisiones: %1 puntos</translation>
    </message>
    <message>
        <source>Luck: %1%2 points</source>
        <translation>Suerte: %1%2 puntos</translation>
    </message>
    <message>
        <source>You scored %1: the best choice.</source>
        <translation>Elegiste %1: la mejor opción.</translation>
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
        <translation>Total izquierda</translation>
    </message>
    <message>
        <source>Right Total</source>
        <translation>Total derecha</translation>
    </message>
    <message>
        <source>Bonus Quorbel</source>
        <translation>Quorbel extra</translation>
    </message>
    <message>
        <source>Game Total</source>
        <translation>Total final</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;Aceptar</translation>
    </message>
</context>
<context>
    <name>THighScoresForm</name>
    <message>
        <source>Scores &amp; Stats</source>
        <translation>Récords y estadísticas</translation>
    </message>
    <message>
        <source>High Scores</source>
        <translation>Récords</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Estadísticas</translation>
    </message>
    <message>
        <source>Games Played</source>
        <translation>Partidas jugadas</translation>
    </message>
    <message>
        <source>Avg. Score/Game</source>
        <translation>Puntos por partida</translation>
    </message>
    <message>
        <source>Avg. Quorbel/Game</source>
        <translation>Quorbels por partida</translation>
    </message>
    <message>
        <source>Highest Left Total</source>
        <translation>Mejor total izquierda</translation>
    </message>
    <message>
        <source>Highest Right Total</source>
        <translation>Mejor total derecha</translation>
    </message>
    <message>
        <source>Highest Bonus Quorbel</source>
        <translation>Mejor Quorbel extra</translation>
    </message>
    <message>
        <source>Quorbels in One Roll</source>
        <translation>Quorbels sin guardar</translation>
    </message>
    <message>
        <source>&amp;Reset</source>
        <translation>&amp;Borrar</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;Aceptar</translation>
    </message>
    <message>
        <source>Confirmation</source>
        <translation>Confirmación</translation>
    </message>
    <message>
        <source>Reset all scores and statistics?</source>
        <translation>¿Borrar todos los récords y estadísticas?</translation>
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
        <translation>Bono (-63)</translation>
    </message>
    <message>
        <source>Game Total</source>
        <translation>Total final</translation>
    </message>
    <message>
        <source>Hold die 1</source>
        <translation>Guardar el dado 1</translation>
    </message>
    <message>
        <source>Hold die 2</source>
        <translation>Guardar el dado 2</translation>
    </message>
    <message>
        <source>Hold die 3</source>
        <translation>Guardar el dado 3</translation>
    </message>
    <message>
        <source>Hold die 4</source>
        <translation>Guardar el dado 4</translation>
    </message>
    <message>
        <source>Hold die 5</source>
        <translation>Guardar el dado 5</translation>
    </message>
    <message>
        <source>Turn progress</source>
        <translation>Progreso de la partida</translation>
    </message>
    <message>
        <source>Roll #</source>
        <translation>Tiro</translation>
    </message>
    <message>
        <source>&amp;Roll</source>
        <translation>&amp;Tirar</translation>
    </message>
    <message>
        <source>Ace</source>
        <translation>Unos</translation>
    </message>
    <message>
        <source>Two</source>
        <translation>Doses</translation>
    </message>
    <message>
        <source>Three</source>
        <translation>Treses</translation>
    </message>
    <message>
        <source>Four</source>
        <translation>Cuatros</translation>
    </message>
    <message>
        <source>Five</source>
        <translation>Cincos</translation>
    </message>
    <message>
        <source>Six</source>
        <translation>Seises</translation>
    </message>
    <message>
        <source>3 of a Kind</source>
        <translation>Trío</translation>
    </message>
    <message>
        <source>4 of a Kind</source>
        <translation>Póquer</translation>
    </message>
    <message>
        <source>Full House</source>
        <translation>Full</translation>
    </message>
    <message>
        <source>Small Straight</source>
        <translation>Escalera menor</translation>
    </message>
    <message>
        <source>Large Straight</source>
        <translation>Escalera mayor</translation>
    </message>
    <message>
        <source>Quorbel</source>
        <translation>Quorbel</translation>
    </message>
    <message>
        <source>Chance</source>
        <translation>Suerte</translation>
    </message>
    <message>
        <source>Bonus Quorbel</source>
        <translation>Quorbel extra</translation>
    </message>
    <message>
        <source>&amp;Game</source>
        <translation>&amp;Juego</translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation>Út&amp;iles</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>A&amp;yuda</translation>
    </message>
    <message>
        <source>New Game</source>
        <translation>Nueva partida</translation>
    </message>
    <message>
        <source>Undo Last</source>
        <translation>Deshacer la última</translation>
    </message>
    <message>
        <source>High Scores/Statistics</source>
        <translation>Récords/Estadísticas</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>Advisor</source>
        <translation>Consejero</translation>
    </message>
    <message>
        <source>Hint</source>
        <translation>Pista</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opciones</translation>
    </message>
    <message>
        <source>Help Contents</source>
        <translation>Índice de la ayuda</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Acerca de</translation>
    </message>
    <message>
        <source>%1 of %2 turns played</source>
        <translation>%1 de %2 turnos jugados</translation>
    </message>
    <message>
        <source>Statistics…</source>
        <translation>Estadísticas…</translation>
    </message>
</context>
<context>
    <name>TOptionsForm</name>
    <message>
        <source>Options</source>
        <translation>Opciones</translation>
    </message>
    <message>
        <source>Sounds</source>
        <translation>Sonidos</translation>
    </message>
    <message>
        <source>Roll</source>
        <translation>Tirada</translation>
    </message>
    <message>
        <source>Select WAV file...</source>
        <translation>Elegir archivo WAV…</translation>
    </message>
    <message>
        <source>Play WAV file</source>
        <translation>Escuchar archivo WAV</translation>
    </message>
    <message>
        <source>Quorbel</source>
        <translation>Quorbel</translation>
    </message>
    <message>
        <source>High Score</source>
        <translation>Récord</translation>
    </message>
    <message>
        <source>Game Finished</source>
        <translation>Fin de partida</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;Aceptar</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Cancelar</translation>
    </message>
    <message>
        <source>Select Sound File</source>
        <translation>Elegir archivo de sonido</translation>
    </message>
    <message>
        <source>Wave Files (*.wav)</source>
        <translation>Archivos Wave (*.wav)</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Información</translation>
    </message>
    <message>
        <source>Sound file does not exist: </source>
        <translation>El archivo de sonido no existe: </translation>
    </message>
</context>
</TS>
