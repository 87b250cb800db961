<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>Board</name>
    <message>
        <source>tile without pipes</source>
        <translation>pieza sin tuberías</translation>
    </message>
    <message>
        <source>tile with pipe right</source>
        <translation>pieza con tubería a la derecha</translation>
    </message>
    <message>
        <source>tile with pipe down</source>
        <translation>pieza con tubería abajo</translation>
    </message>
    <message>
        <source>tile with pipes right and down</source>
        <translation>pieza con tuberías a la derecha y abajo</translation>
    </message>
    <message>
        <source>tile with pipe left</source>
        <translation>pieza con tubería a la izquierda</translation>
    </message>
    <message>
        <source>tile with pipes right and left</source>
        <translation>pieza con tuberías a la derecha y a la izquierda</translation>
    </message>
    <message>
        <source>tile with pipes down and left</source>
        <translation>pieza con tuberías abajo y a la izquierda</translation>
    </message>
    <message>
        <source>tile with pipes right, down and left</source>
        <translation>pieza con tuberías a la derecha, abajo y a la izquierda</translation>
    </message>
    <message>
        <source>tile with pipe up</source>
        <translation>pieza con tubería arriba</translation>
    </message>
    <message>
        <source>tile with pipes right and up</source>
        <translation>pieza con tuberías a la derecha y arriba</translation>
    </message>
    <message>
        <source>tile with pipes down and up</source>
        <translation>pieza con tuberías abajo y arriba</translation>
    </message>
    <message>
        <source>tile with pipes right, down and up</source>
        <translation>pieza con tuberías a la derecha, abajo y arriba</translation>
    </message>
    <message>
        <source>tile with pipes left and up</source>
        <translation>pieza con tuberías a la izquierda y arriba</translation>
    </message>
    <message>
        <source>tile with pipes right, left and up</source>
        <translation>pieza con tuberías a la derecha, a la izquierda y arriba</translation>
    </message>
    <message>
        <source>tile with pipes down, left and up</source>
        <translation>pieza con tuberías abajo, a la izquierda y arriba</translation>
    </message>
    <message>
        <source>tile with pipes right, down, left and up</source>
        <translation>pieza con tuberías a la derecha, abajo, a la izquierda y arriba</translation>
    </message>
    <message>
        <source>row %1, column %2</source>
        <extracomment>A cell of the board, counted from 1 at the top-left corner. How a cell is named, and how that name is set into the sentences around it: see translations/glossary-&lt;language&gt;.md.</extracomment>
        <translation>fila %1, columna %2</translation>
    </message>
    <message>
        <source>Cannot drop here: off the board.</source>
        <translation>No se puede soltar aquí: fuera del tablero.</translation>
    </message>
    <message>
        <source>Cannot drop here: %1 lies on %2.</source>
        <translation>No se puede soltar aquí: en la %2 hay una %1.</translation>
    </message>
    <message>
        <source>One tile in hand.</source>
        <translation>Una pieza en la mano.</translation>
    </message>
    <message>
        <source>in the play area</source>
        <translation>dentro del área de juego</translation>
    </message>
    <message>
        <source>outside the play area</source>
        <translation>fuera del área de juego</translation>
    </message>
    <message>
        <source>right</source>
        <comment>the side of a pipe end</comment>
        <translation>derecha</translation>
    </message>
    <message>
        <source>down</source>
        <comment>the side of a pipe end</comment>
        <translation>abajo</translation>
    </message>
    <message>
        <source>left</source>
        <comment>the side of a pipe end</comment>
        <translation>izquierda</translation>
    </message>
    <message>
        <source>up</source>
        <comment>the side of a pipe end</comment>
        <translation>arriba</translation>
    </message>
    <message>
        <source>right</source>
        <comment>where a neighbouring cell lies</comment>
        <translation>a la derecha</translation>
    </message>
    <message>
        <source>below</source>
        <comment>where a neighbouring cell lies</comment>
        <translation>debajo</translation>
    </message>
    <message>
        <source>left</source>
        <comment>where a neighbouring cell lies</comment>
        <translation>a la izquierda</translation>
    </message>
    <message>
        <source>above</source>
        <comment>where a neighbouring cell lies</comment>
        <translation>encima</translation>
    </message>
    <message>
        <source>%1 meets a pipe</source>
        <translation>%1 se une a una tubería</translation>
    </message>
    <message>
        <source>%1 does not meet: no pipe there</source>
        <translation>%1 no se une: ahí no hay tubería</translation>
    </message>
    <message>
        <source>%1 open</source>
        <translation>%1 abierta</translation>
    </message>
    <message>
        <source>%1 does not meet: leads out of the play area</source>
        <translation>%1 no se une: sale del área de juego</translation>
    </message>
    <message>
        <source>Every tile is in, but 1 join does not meet.</source>
        <translation>Todas las piezas están puestas, pero 1 unión no encaja.</translation>
    </message>
    <message>
        <source>Every tile is in, but %1 joins do not meet.</source>
        <translation>Todas las piezas están puestas, pero %1 uniones no encajan.</translation>
    </message>
    <message>
        <source>empty slot</source>
        <translation>hueco libre</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>vacía</translation>
    </message>
    <message>
        <source>off the board</source>
        <translation>fuera del tablero</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>%1 is a cell (&quot;row 3, column 4&quot;), %2 what lies there (&quot;empty slot&quot;).</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Carrying %1.</source>
        <translation>Llevas una %1.</translation>
    </message>
    <message>
        <source>1 tile left outside the play area.</source>
        <translation>Queda 1 pieza fuera del área de juego.</translation>
    </message>
    <message>
        <source>%1 tiles left outside the play area.</source>
        <translation>Quedan %1 piezas fuera del área de juego.</translation>
    </message>
    <message>
        <source>%1, %2.</source>
        <extracomment>%1 is a cell and what lies there (&quot;row 3, column 4: empty slot&quot;), %2 &quot;in the play area&quot; or &quot;outside the play area&quot;.</extracomment>
        <translation>%1, %2.</translation>
    </message>
    <message>
        <source>a pipe from %1 is not met</source>
        <translation>una tubería %1 queda sin unir</translation>
    </message>
    <message>
        <source>The carried tile has no pipes.</source>
        <translation>La pieza que llevas no tiene tuberías.</translation>
    </message>
    <message>
        <source>The carried tile here: %1.</source>
        <translation>La pieza que llevas, aquí: %1.</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <extracomment>%1 is a direction (&quot;above&quot;), %2 what lies there (&quot;empty slot&quot;).</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Around %1: %2.</source>
        <translation>Alrededor de la %1: %2.</translation>
    </message>
    <message>
        <source>Cursor on %1</source>
        <translation>Cursor en la %1</translation>
    </message>
    <message>
        <source>Edge of the board.</source>
        <translation>Borde del tablero.</translation>
    </message>
    <message>
        <source>No tile left outside the play area.</source>
        <translation>No queda ninguna pieza fuera del área de juego.</translation>
    </message>
    <message>
        <source>No empty slot in the play area.</source>
        <translation>No hay ningún hueco libre en el área de juego.</translation>
    </message>
    <message>
        <source>Nothing to pick up: %1.</source>
        <translation>Nada que recoger: %1.</translation>
    </message>
    <message>
        <source>Result taken off.</source>
        <translation>Resultado retirado.</translation>
    </message>
    <message>
        <source>Picked up %1 from %2.</source>
        <translation>Recogida la %1 de la %2.</translation>
    </message>
    <message>
        <source>Put down %1 on %2.</source>
        <translation>Soltada la %1 en la %2.</translation>
    </message>
    <message>
        <source>CLEAR!! Every pipe fits. Press Enter or double-click for a new game.</source>
        <translation>CLEAR!! Todas las tuberías encajan. Pulsa Intro o haz doble clic para una nueva partida.</translation>
    </message>
    <message>
        <source>Perfect!! The tiles lie as they were built. Press Enter or double-click for a new game.</source>
        <translation>Perfect!! Las piezas están como se construyeron. Pulsa Intro o haz doble clic para una nueva partida.</translation>
    </message>
    <message>
        <source>New game: play area %1 by %2.</source>
        <translation>Nueva partida: área de juego de %1 por %2.</translation>
    </message>
    <message>
        <source>a game with play area %1 by %2.</source>
        <translation>una partida con área de juego de %1 por %2.</translation>
    </message>
    <message>
        <source>%1 moved from %2 to %3.</source>
        <translation>%1 movida de la %2 a la %3.</translation>
    </message>
    <message>
        <source>Undone:</source>
        <translation>Deshecho:</translation>
    </message>
    <message>
        <source>Redone:</source>
        <translation>Rehecho:</translation>
    </message>
    <message>
        <source>Put back %1 on %2.</source>
        <translation>Devuelta la %1 a la %2.</translation>
    </message>
    <message>
        <source>Nothing to undo.</source>
        <translation>Nada que deshacer.</translation>
    </message>
    <message>
        <source>Nothing to redo.</source>
        <translation>Nada que rehacer.</translation>
    </message>
    <message>
        <source>The last tile to place is in hand.</source>
        <translation>La última pieza por colocar está en la mano.</translation>
    </message>
    <message>
        <source>Wrapped to the top of the board.</source>
        <translation>Se vuelve al principio del tablero.</translation>
    </message>
    <message>
        <source>Hint: the %1 on %2 belongs on %3.</source>
        <extracomment>%1 a tile (&quot;tile with pipes right and down&quot;), %2 and %3 cells (&quot;row 2, column 15&quot;).</extracomment>
        <translation>Pista: la %1 que hay en la %2 va en la %3.</translation>
    </message>
    <message>
        <source>Hint: the play area is full and the %1 on %2 is not where it was built: take it out, for instance to %3.</source>
        <extracomment>%1 a tile, %2 its cell, %3 a free cell outside the play area.</extracomment>
        <translation>Pista: el área de juego está llena y la %1 que hay en la %2 no está donde se construyó: sácala, por ejemplo a la %3.</translation>
    </message>
    <message>
        <source>Hint: the carried %1 belongs on %2.</source>
        <extracomment>%1 the tile in hand (&quot;tile with pipe up&quot;), %2 a cell.</extracomment>
        <translation>Pista: la %1 que llevas va en la %2.</translation>
    </message>
    <message>
        <source>Hint: the carried %1 belongs on none of the empty slots: put it down outside the play area, for instance on %2.</source>
        <extracomment>%1 the tile in hand, %2 a free cell outside the play area.</extracomment>
        <translation>Pista: la %1 que llevas no va en ninguno de los huecos libres: suéltala fuera del área de juego, por ejemplo en la %2.</translation>
    </message>
    <message>
        <source>Nothing to hint: the game is finished. Press Enter or double-click for a new game.</source>
        <translation>No hay pista: la partida ha terminado. Pulsa Intro o haz doble clic para una nueva partida.</translation>
    </message>
    <message>
        <source>No hint: these tiles cannot make the layout that was built.</source>
        <translation>No hay pista: con estas piezas no se puede formar la disposición construida.</translation>
    </message>
    <message>
        <source>Check: all placed pipes meet.</source>
        <translation>Comprobación: todas las tuberías puestas se unen.</translation>
    </message>
    <message>
        <source>Check: 1 pipe end meets nothing, on %1.</source>
        <extracomment>%1 the cell of the tile (&quot;row 7, column 7&quot;).</extracomment>
        <translation>Comprobación: 1 extremo de tubería no se une con nada, en la %1.</translation>
    </message>
    <message numerus="yes">
        <source>Check: %n pipe ends meet nothing, on %1.</source>
        <extracomment>%n pipe ends, %1 the cells of their tiles (&quot;row 7, column 7; row 8, column 9&quot;).</extracomment>
        <translation>
            <numerusform>Comprobación: %n extremo de tubería no se une con nada, en la %1.</numerusform>
            <numerusform>Comprobación: %n extremos de tubería no se unen con nada, en la %1.</numerusform>
        </translation>
    </message>
    <message>
        <source>Nothing to solve: the tiles lie as they were built.</source>
        <translation>Nada que resolver: las piezas están como se construyeron.</translation>
    </message>
    <message>
        <source>Solved: every tile lies where it was built.</source>
        <translation>Resuelto: cada pieza está donde se construyó.</translation>
    </message>
    <message numerus="yes">
        <source>%n second(s)</source>
        <translation>
            <numerusform>%n segundo</numerusform>
            <numerusform>%n segundos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minute(s)</source>
        <translation>
            <numerusform>%n minuto</numerusform>
            <numerusform>%n minutos</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 %2</source>
        <comment>minutes, seconds</comment>
        <extracomment>A time: &quot;1 minute 5 seconds&quot;.</extracomment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>%1 %2 %3</source>
        <comment>hours, minutes, seconds</comment>
        <extracomment>A time: &quot;2 hours 0 minutes 3 seconds&quot;.</extracomment>
        <translation>%1 %2 %3</translation>
    </message>
    <message numerus="yes">
        <source>%n hour(s)</source>
        <translation>
            <numerusform>%n hora</numerusform>
            <numerusform>%n horas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Time %1, %n move(s).</source>
        <translation>
            <numerusform>Tiempo %1, %n movimiento.</numerusform>
            <numerusform>Tiempo %1, %n movimientos.</numerusform>
        </translation>
    </message>
    <message>
        <source>Check: no tile lies in the play area yet.</source>
        <translation>Comprobación: todavía no hay ninguna pieza en el área de juego.</translation>
    </message>
    <message numerus="yes">
        <source>the solve; %n tile(s) back where they were.</source>
        <extracomment>Ctrl+Z took the solve back: that many tiles went back where they were before it.</extracomment>
        <translation>
            <numerusform>la resolución; %n pieza vuelve a donde estaba.</numerusform>
            <numerusform>la resolución; %n piezas vuelven a donde estaban.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>the solve; %n tile(s) laid where they were built.</source>
        <extracomment>Ctrl+Y did the solve again: that many tiles laid where they were built.</extracomment>
        <translation>
            <numerusform>la resolución; %n pieza puesta donde se construyó.</numerusform>
            <numerusform>la resolución; %n piezas puestas donde se construyeron.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>A pipe puzzle: drag the scattered tiles back into the play area until every pipe end meets another.
The game is saved in Flumox.dat in the current folder when the window closes.</source>
        <translation>Un rompecabezas de tuberías: devuelve las piezas dispersas al área de juego hasta que cada extremo de tubería se una con otro.
La partida se guarda en Flumox.dat, en la carpeta actual, al cerrar la ventana.</translation>
    </message>
    <message>
        <source>Shows this help and exits.</source>
        <translation>Muestra esta ayuda y termina.</translation>
    </message>
    <message>
        <source>Shows the version and exits.</source>
        <translation>Muestra la versión y termina.</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <translation>Argumento inesperado «%1».</translation>
    </message>
    <message>
        <source>Try &apos;%1 --help&apos; for more information.</source>
        <translation>Prueba «%1 --help» para más información.</translation>
    </message>
    <message>
        <source>cannot open a display: set DISPLAY or WAYLAND_DISPLAY</source>
        <translation>no se puede abrir una pantalla: define DISPLAY o WAYLAND_DISPLAY</translation>
    </message>
    <message>
        <source>%1: cannot open a display: nothing answers at %2</source>
        <extracomment>%1 is the program&apos;s name, %2 the displays tried, as &quot;DISPLAY=:99, WAYLAND_DISPLAY=wayland-1&quot;.</extracomment>
        <translation>%1: no se puede abrir una pantalla: nada responde en %2</translation>
    </message>
</context>
<context>
    <name>ControlPanel</name>
    <message>
        <source>A: chrome pipes on riveted plates</source>
        <translation>A: tuberías cromadas sobre placas remachadas</translation>
    </message>
    <message>
        <source>B: raised gold bars on bevelled gold blocks</source>
        <translation>B: barras doradas en relieve sobre bloques de oro biselados</translation>
    </message>
    <message>
        <source>C: black rods on red-brown wood panels</source>
        <translation>C: varillas negras sobre paneles de madera marrón rojizo</translation>
    </message>
    <message>
        <source>D: a red wire in grooves of light-grey tiles</source>
        <translation>D: un cable rojo en las ranuras de baldosas gris claro</translation>
    </message>
    <message>
        <source>E: yellow bars on green blocks</source>
        <translation>E: barras amarillas sobre bloques verdes</translation>
    </message>
    <message>
        <source>F: engraved channels in embossed grey panels</source>
        <translation>F: canales grabados en paneles grises en relieve</translation>
    </message>
    <message>
        <source>G: raised cyan lines on flat teal</source>
        <translation>G: líneas cian en relieve sobre verde azulado liso</translation>
    </message>
    <message>
        <source>H: carved paths in green marble</source>
        <translation>H: caminos tallados en mármol verde</translation>
    </message>
    <message>
        <source>I: carved grooves in terracotta wood</source>
        <translation>I: surcos tallados en madera color terracota</translation>
    </message>
    <message>
        <source>J: engraved outlines on brushed brass</source>
        <translation>J: contornos grabados sobre latón cepillado</translation>
    </message>
    <message>
        <source>Type</source>
        <extracomment>The style list&apos;s name for screen readers.</extracomment>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>Tile style: the look of the tiles, A to J.</source>
        <translation>Tipo de pieza: su aspecto, de la A a la J.</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Ancho</translation>
    </message>
    <message>
        <source>Play area width in cells, 2 to 8. A change deals a new game.</source>
        <translation>Ancho del área de juego en casillas, de 2 a 8. Un cambio reparte una nueva partida.</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Alto</translation>
    </message>
    <message>
        <source>Play area height in cells, 2 to 8. A change deals a new game.</source>
        <translation>Alto del área de juego en casillas, de 2 a 8. Un cambio reparte una nueva partida.</translation>
    </message>
    <message>
        <source>Start</source>
        <extracomment>The button that deals a new game, for screen readers.</extracomment>
        <translation>Jugar</translation>
    </message>
    <message>
        <source>Deals a new game.</source>
        <translation>Reparte una nueva partida.</translation>
    </message>
    <message>
        <source>End</source>
        <extracomment>The button that closes the window, for screen readers.</extracomment>
        <translation>Fin</translation>
    </message>
    <message>
        <source>Saves the game and closes the window.</source>
        <translation>Guarda la partida y cierra la ventana.</translation>
    </message>
    <message>
        <source>The look of the tiles</source>
        <translation>El aspecto de las piezas</translation>
    </message>
    <message>
        <source>Width of the play area; a change deals a new game</source>
        <translation>Ancho del área de juego; un cambio reparte una nueva partida</translation>
    </message>
    <message>
        <source>Height of the play area; a change deals a new game</source>
        <translation>Alto del área de juego; un cambio reparte una nueva partida</translation>
    </message>
    <message>
        <source>&amp;Type</source>
        <translation>&amp;Tipo</translation>
    </message>
    <message>
        <source>&amp;Width</source>
        <translation>&amp;Ancho</translation>
    </message>
    <message>
        <source>&amp;Height</source>
        <translation>A&amp;lto</translation>
    </message>
    <message>
        <source>&amp;START</source>
        <translation>&amp;JUGAR</translation>
    </message>
    <message>
        <source>&amp;END</source>
        <translation>&amp;FIN</translation>
    </message>
</context>
<context>
    <name>GameMenu</name>
    <message>
        <source>&amp;Hint</source>
        <extracomment>Hint, Check and Solve are named alike in the menu, the help and what is said: see translations/glossary-&lt;language&gt;.md.</extracomment>
        <translation>&amp;Pista</translation>
    </message>
    <message>
        <source>&amp;Check</source>
        <translation>&amp;Comprobar</translation>
    </message>
    <message>
        <source>&amp;Solve</source>
        <translation>Re&amp;solver</translation>
    </message>
</context>
<context>
    <name>HelpWindow</name>
    <message>
        <source>&lt;h3&gt;How to play&lt;/h3&gt;&lt;p&gt;A new game builds a network of pipes in the play area in the middle of the board, then scatters its tiles around it. Put every tile back into the play area so that every pipe end meets another and no pipe leads out of the area. Tiles without any pipe need not be placed.&lt;/p&gt;&lt;p&gt;&lt;b&gt;Perfect!!&lt;/b&gt; — you found the layout that was built. &lt;b&gt;CLEAR!!&lt;/b&gt; — another layout in which every pipe fits. Pick up any tile to play on, or double-click the board for a new game.&lt;/p&gt;&lt;p&gt;&lt;b&gt;Mouse:&lt;/b&gt; press any button on a tile, move, and release over an empty slot of the play area or a free cell outside it. A release on a tile or off the board keeps the tile in your hand. Drag the window&apos;s border to make the board larger or smaller.&lt;/p&gt;&lt;p&gt;&lt;b&gt;Type&lt;/b&gt; chooses the look of the tiles; &lt;b&gt;Width&lt;/b&gt; and &lt;b&gt;Height&lt;/b&gt; the size of the play area, and a change deals a new game.&lt;/p&gt;</source>
        <translation>&lt;h3&gt;Cómo se juega&lt;/h3&gt;&lt;p&gt;Una partida nueva construye una red de tuberías en el área de juego, en el centro del tablero, y luego dispersa sus piezas alrededor. Devuelve cada pieza al área de juego de modo que cada extremo de tubería se una con otro y ninguna tubería salga del área. Las piezas sin tuberías no hace falta colocarlas.&lt;/p&gt;&lt;p&gt;&lt;b&gt;Perfect!!&lt;/b&gt; — has encontrado la disposición original. &lt;b&gt;CLEAR!!&lt;/b&gt; — otra disposición en la que encajan todas las tuberías. Recoge cualquier pieza para seguir jugando, o haz doble clic en el tablero para una nueva partida.&lt;/p&gt;&lt;p&gt;&lt;b&gt;Ratón:&lt;/b&gt; pulsa cualquier botón sobre una pieza, muévela y suelta sobre un hueco libre del área de juego o una casilla libre fuera de ella. Si sueltas sobre una pieza o fuera del tablero, la pieza sigue en tu mano. Arrastra el borde de la ventana para agrandar o reducir el tablero.&lt;/p&gt;&lt;p&gt;&lt;b&gt;Tipo&lt;/b&gt; elige el aspecto de las piezas; &lt;b&gt;Ancho&lt;/b&gt; y &lt;b&gt;Alto&lt;/b&gt;, el tamaño del área de juego, y un cambio reparte una nueva partida.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>How to play</source>
        <translation>Cómo se juega</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;%1&lt;/b&gt;: %2.&lt;/p&gt;</source>
        <extracomment>One line of the help: a key (in bold) and what it does.</extracomment>
        <translation>&lt;p&gt;&lt;b&gt;%1&lt;/b&gt;: %2.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;With a screen reader:&lt;/b&gt; the board speaks each cell the cursor comes to, whether it is in the play area and, while you carry a tile, which of its pipe ends would meet a pipe there (&quot;open&quot;: the slot beside that end is still empty). Every step is spoken as it happens.&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;Con un lector de pantalla:&lt;/b&gt; el tablero anuncia cada casilla a la que llega el cursor, si está en el área de juego y, mientras llevas una pieza, qué extremos de sus tuberías se unirían allí con una tubería («abierta»: la casilla junto a ese extremo sigue vacía). Cada paso se anuncia en el momento en que ocurre.&lt;/p&gt;</translation>
    </message>
</context>
<context>
    <name>KeyName</name>
    <message>
        <source>Space</source>
        <extracomment>The space bar&apos;s name, as the help lists it (&quot;Space: picks up the tile&quot;).</extracomment>
        <translation>Espacio</translation>
    </message>
    <message>
        <source>Menu</source>
        <extracomment>The Menu key&apos;s name (the key beside the right Ctrl), as the help lists it.</extracomment>
        <translation>Menú</translation>
    </message>
</context>
<context>
    <name>KeyTable</name>
    <message>
        <source>moves through the lists, START, END and the board</source>
        <translation>recorre las listas, los botones JUGAR y FIN y el tablero</translation>
    </message>
    <message>
        <source>Arrow keys, Home, End</source>
        <translation>Flechas, Inicio, Fin</translation>
    </message>
    <message>
        <source>move the board&apos;s cursor (while the board has the focus)</source>
        <translation>mueven el cursor del tablero (cuando el tablero tiene el foco)</translation>
    </message>
    <message>
        <source>picks up the tile under the cursor; again, puts the carried tile down</source>
        <translation>recoge la pieza bajo el cursor; otra vez, suelta la pieza que llevas</translation>
    </message>
    <message>
        <source>jumps to the next tile outside the play area</source>
        <translation>salta a la siguiente pieza fuera del área de juego</translation>
    </message>
    <message>
        <source>jumps to the next empty slot of the play area</source>
        <translation>salta al siguiente hueco libre del área de juego</translation>
    </message>
    <message>
        <source>reads the four cells around the cursor</source>
        <translation>lee las cuatro casillas alrededor del cursor</translation>
    </message>
    <message>
        <source>takes back the last move or new game</source>
        <translation>deshace el último movimiento o la última partida nueva</translation>
    </message>
    <message>
        <source>does it again</source>
        <translation>lo rehace</translation>
    </message>
    <message>
        <source>Enter</source>
        <extracomment>The key labelled Enter or Return, as the keyboards of the language name it.</extracomment>
        <translation>Intro</translation>
    </message>
    <message>
        <source>deals a new game (START)</source>
        <extracomment>START is the button&apos;s caption.</extracomment>
        <translation>reparte una nueva partida (botón JUGAR)</translation>
    </message>
    <message>
        <source>saves the game and closes the window (END)</source>
        <translation>guarda la partida y cierra la ventana (botón FIN)</translation>
    </message>
    <message>
        <source>go to the style, width and height lists</source>
        <translation>van a las listas Tipo, Ancho y Alto</translation>
    </message>
    <message>
        <source>shows this window</source>
        <translation>muestra esta ventana</translation>
    </message>
    <message>
        <source>gives a hint: marks a tile and where it belongs, says both and takes the cursor to the tile; again, with the tile in hand, to where it belongs</source>
        <translation>da una pista: marca una pieza y su sitio, dice ambos y lleva el cursor a la pieza; otra vez, con la pieza en la mano, a su sitio</translation>
    </message>
    <message>
        <source>checks the placed tiles: marks each with a pipe end that meets nothing, says how many, and never which layout was built</source>
        <translation>comprueba las piezas puestas: marca cada una con un extremo de tubería que no se une con nada, dice cuántos y nunca revela la disposición construida</translation>
    </message>
    <message>
        <source>gives a hint, wherever the focus is</source>
        <translation>da una pista, esté donde esté el foco</translation>
    </message>
    <message>
        <source>checks the placed tiles, wherever the focus is</source>
        <translation>comprueba las piezas puestas, esté donde esté el foco</translation>
    </message>
    <message>
        <source>solves: lays every tile where it was built, as one step that Ctrl+Z takes back</source>
        <translation>resuelve: pone cada pieza donde se construyó, en un solo paso que Ctrl+Z deshace</translation>
    </message>
    <message>
        <source>repeats the status: the result or the tiles left, the time and moves, the tile carried, the cursor&apos;s cell</source>
        <translation>repite el estado: el resultado o las piezas que faltan, el tiempo y los movimientos, la pieza en la mano, la casilla del cursor</translation>
    </message>
    <message>
        <source>shows your records: games, results, best times and fewest moves for each size</source>
        <translation>muestra tus récords: partidas, resultados, mejores tiempos y menos movimientos para cada tamaño</translation>
    </message>
    <message>
        <source>opens the menu of Hint, Check, Solve and Records; so does a right-click outside the board</source>
        <translation>abre el menú de Pista, Comprobar, Resolver y Récords; también lo abre un clic derecho fuera del tablero</translation>
    </message>
</context>
<context>
    <name>SaveFailureDialog</name>
    <message>
        <source>Game Not Saved</source>
        <translation>Partida no guardada</translation>
    </message>
    <message>
        <source>The game could not be saved.</source>
        <translation>No se pudo guardar la partida.</translation>
    </message>
    <message>
        <source>File: %1
Reason: %2</source>
        <translation>Archivo: %1
Motivo: %2</translation>
    </message>
    <message>
        <source>Try Again</source>
        <translation>Reintentar</translation>
    </message>
    <message>
        <source>Close Without Saving</source>
        <translation>Cerrar sin guardar</translation>
    </message>
</context>
<context>
    <name>SingleInstance</name>
    <message>
        <source>FLUMOX is already running in this folder (process %1) and does not respond.</source>
        <translation>FLUMOX ya se está ejecutando en esta carpeta (proceso %1) y no responde.</translation>
    </message>
    <message>
        <source>FLUMOX is already running in this folder and does not respond.</source>
        <translation>FLUMOX ya se está ejecutando en esta carpeta y no responde.</translation>
    </message>
    <message>
        <source>FLUMOX Is Already Running</source>
        <translation>FLUMOX ya se está ejecutando</translation>
    </message>
</context>
<context>
    <name>flumox::BoardAnnouncer</name>
    <message>
        <source>Drag the tiles into the play area in the middle until every pipe end meets another.</source>
        <translation>Arrastra las piezas al área de juego del centro hasta que cada extremo de tubería se una con otro.</translation>
    </message>
</context>
<context>
    <name>flumox::BoardWidget</name>
    <message>
        <source>Board</source>
        <translation>Tablero</translation>
    </message>
</context>
<context>
    <name>flumox::Form1</name>
    <message>
        <source>Type %1.</source>
        <translation>Tipo %1.</translation>
    </message>
    <message>
        <source>%1: %2.</source>
        <extracomment>A size list&apos;s name and the entry just chosen, said before the new game it deals: &quot;Height: 4.&quot;</extracomment>
        <translation>%1: %2.</translation>
    </message>
    <message>
        <source>%1 list open: %2.</source>
        <extracomment>An open drop-down list and its entry chosen: &quot;Width list open: 4.&quot;</extracomment>
        <translation>Lista %1 abierta: %2.</translation>
    </message>
    <message>
        <source>Top of the list.</source>
        <translation>Principio de la lista.</translation>
    </message>
    <message>
        <source>End of the list.</source>
        <translation>Final de la lista.</translation>
    </message>
</context>
<context>
    <name>flumox::RecordsKeeper</name>
    <message>
        <source>&amp;Records…</source>
        <translation>&amp;Récords…</translation>
    </message>
</context>
<context>
    <name>flumox::RecordsWindow</name>
    <message>
        <source>Dealt</source>
        <translation>Repartidas</translation>
    </message>
    <message>
        <source>Finished</source>
        <translation>Terminadas</translation>
    </message>
    <message>
        <source>Perfect!!</source>
        <translation>Perfect!!</translation>
    </message>
    <message>
        <source>CLEAR!!</source>
        <translation>CLEAR!!</translation>
    </message>
    <message>
        <source>Best time</source>
        <translation>Mejor tiempo</translation>
    </message>
    <message>
        <source>Fewest moves</source>
        <translation>Menos movimientos</translation>
    </message>
    <message>
        <source>Finished with help</source>
        <translation>Terminadas con ayuda</translation>
    </message>
    <message>
        <source>Perfect!! with help</source>
        <translation>Perfect!! con ayuda</translation>
    </message>
    <message>
        <source>CLEAR!! with help</source>
        <translation>CLEAR!! con ayuda</translation>
    </message>
    <message>
        <source>Best time with help</source>
        <translation>Mejor tiempo con ayuda</translation>
    </message>
    <message>
        <source>Fewest moves with help</source>
        <translation>Menos movimientos con ayuda</translation>
    </message>
    <message>
        <source>none</source>
        <extracomment>An empty place in the records: no such game yet.</extracomment>
        <translation>ninguno</translation>
    </message>
    <message>
        <source>The records could not be read (%1): they are kept aside and a fresh file is started at the next save.</source>
        <translation>No se pudieron leer los récords (%1): se guardan aparte y se empieza un archivo nuevo en el próximo guardado.</translation>
    </message>
    <message>
        <source>The records cannot be read or written: %1.</source>
        <translation>Los récords no se pueden leer ni escribir: %1.</translation>
    </message>
    <message>
        <source>Records</source>
        <extracomment>One word for the records everywhere (title, menu, buttons, errors): see translations/glossary-&lt;language&gt;.md.</extracomment>
        <translation>Récords</translation>
    </message>
    <message>
        <source>Records for each play area</source>
        <translation>Récords de cada área de juego</translation>
    </message>
    <message>
        <source>C&amp;lear Records…</source>
        <translation>&amp;Borrar récords…</translation>
    </message>
    <message>
        <source>This game, play area %1 by %2, finished: %3</source>
        <translation>Esta partida, área de juego de %1 por %2, terminada: %3</translation>
    </message>
    <message>
        <source>This game, play area %1 by %2, so far: %3</source>
        <translation>Esta partida, área de juego de %1 por %2, hasta ahora: %3</translation>
    </message>
    <message>
        <source>Kept in %1.</source>
        <translation>Guardados en %1.</translation>
    </message>
    <message>
        <source>Play area</source>
        <translation>Área de juego</translation>
    </message>
    <message>
        <source>%1 × %2</source>
        <extracomment>A play area&apos;s size as the records show it: width × height.</extracomment>
        <translation>%1 × %2</translation>
    </message>
    <message>
        <source>%1 by %2</source>
        <extracomment>A play area&apos;s size as a screen reader says it.</extracomment>
        <translation>%1 por %2</translation>
    </message>
    <message>
        <source>No games yet</source>
        <translation>Aún no hay partidas</translation>
    </message>
    <message>
        <source>Clear Records</source>
        <translation>Borrar récords</translation>
    </message>
    <message>
        <source>Clear all your records? The counts, best times and fewest moves of every play area are lost; this cannot be undone.</source>
        <translation>¿Borrar todos tus récords? Se perderán el número de partidas, los mejores tiempos y los récords de menos movimientos de cada área de juego; no se puede deshacer.</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Borrar</translation>
    </message>
    <message>
        <source>Keep</source>
        <translation>Conservar</translation>
    </message>
    <message>
        <source>Records Not Cleared</source>
        <translation>Récords no borrados</translation>
    </message>
    <message>
        <source>The records could not be cleared: %1.</source>
        <translation>No se pudieron borrar los récords: %1.</translation>
    </message>
    <message>
        <source>Without help</source>
        <extracomment>Help is a hint, a check or the solve, not the help window: see translations/glossary-&lt;language&gt;.md.</extracomment>
        <translation>Sin ayuda</translation>
    </message>
    <message>
        <source>With help</source>
        <translation>Con ayuda</translation>
    </message>
    <message>
        <source>Records cleared.</source>
        <translation>Récords borrados.</translation>
    </message>
</context>
</TS>
