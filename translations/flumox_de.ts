<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>Board</name>
    <message>
        <source>tile without pipes</source>
        <translation>Teil ohne Rohre</translation>
    </message>
    <message>
        <source>tile with pipe right</source>
        <translation>Teil mit Rohr nach rechts</translation>
    </message>
    <message>
        <source>tile with pipe down</source>
        <translation>Teil mit Rohr nach unten</translation>
    </message>
    <message>
        <source>tile with pipes right and down</source>
        <translation>Teil mit Rohren nach rechts und unten</translation>
    </message>
    <message>
        <source>tile with pipe left</source>
        <translation>Teil mit Rohr nach links</translation>
    </message>
    <message>
        <source>tile with pipes right and left</source>
        <translation>Teil mit Rohren nach rechts und links</translation>
    </message>
    <message>
        <source>tile with pipes down and left</source>
        <translation>Teil mit Rohren nach unten und links</translation>
    </message>
    <message>
        <source>tile with pipes right, down and left</source>
        <translation>Teil mit Rohren nach rechts, unten und links</translation>
    </message>
    <message>
        <source>tile with pipe up</source>
        <translation>Teil mit Rohr nach oben</translation>
    </message>
    <message>
        <source>tile with pipes right and up</source>
        <translation>Teil mit Rohren nach rechts und oben</translation>
    </message>
    <message>
        <source>tile with pipes down and up</source>
        <translation>Teil mit Rohren nach unten und oben</translation>
    </message>
    <message>
        <source>tile with pipes right, down and up</source>
        <translation>Teil mit Rohren nach rechts, unten und oben</translation>
    </message>
    <message>
        <source>tile with pipes left and up</source>
        <translation>Teil mit Rohren nach links und oben</translation>
    </message>
    <message>
        <source>tile with pipes right, left and up</source>
        <translation>Teil mit Rohren nach rechts, links und oben</translation>
    </message>
    <message>
        <source>tile with pipes down, left and up</source>
        <translation>Teil mit Rohren nach unten, links und oben</translation>
    </message>
    <message>
        <source>tile with pipes right, down, left and up</source>
        <translation>Teil mit Rohren in alle vier Richtungen</translation>
    </message>
    <message>
        <source>row %1, column %2</source>
        <extracomment>A cell of the board, counted from 1 at the top-left corner. How a cell is named, and how that name is set into the sentences around it: see translations/glossary-&lt;language&gt;.md.</extracomment>
        <translation>Zeile %1, Spalte %2</translation>
    </message>
    <message>
        <source>Cannot drop here: off the board.</source>
        <translation>Ablegen hier nicht möglich: außerhalb des Spielbretts.</translation>
    </message>
    <message>
        <source>Cannot drop here: %1 lies on %2.</source>
        <translation>Ablegen hier nicht möglich: %2 ist belegt (%1).</translation>
    </message>
    <message>
        <source>One tile in hand.</source>
        <translation>Ein Teil in der Hand.</translation>
    </message>
    <message>
        <source>in the play area</source>
        <translation>im Spielfeld</translation>
    </message>
    <message>
        <source>outside the play area</source>
        <translation>außerhalb des Spielfelds</translation>
    </message>
    <message>
        <source>right</source>
        <comment>the side of a pipe end</comment>
        <translation>rechts</translation>
    </message>
    <message>
        <source>down</source>
        <comment>the side of a pipe end</comment>
        <translation>unten</translation>
    </message>
    <message>
        <source>left</source>
        <comment>the side of a pipe end</comment>
        <translation>links</translation>
    </message>
    <message>
        <source>up</source>
        <comment>the side of a pipe end</comment>
        <translation>oben</translation>
    </message>
    <message>
        <source>right</source>
        <comment>where a neighbouring cell lies</comment>
        <translation>rechts</translation>
    </message>
    <message>
        <source>below</source>
        <comment>where a neighbouring cell lies</comment>
        <translation>unten</translation>
    </message>
    <message>
        <source>left</source>
        <comment>where a neighbouring cell lies</comment>
        <translation>links</translation>
    </message>
    <message>
        <source>above</source>
        <comment>where a neighbouring cell lies</comment>
        <translation>oben</translation>
    </message>
    <message>
        <source>%1 meets a pipe</source>
        <translation>%1 trifft auf ein Rohr</translation>
    </message>
    <message>
        <source>%1 does not meet: no pipe there</source>
        <translation>%1 trifft nicht: dort ist kein Rohr</translation>
    </message>
    <message>
        <source>%1 open</source>
        <translation>%1 offen</translation>
    </message>
    <message>
        <source>%1 does not meet: leads out of the play area</source>
        <translation>%1 trifft nicht: führt aus dem Spielfeld hinaus</translation>
    </message>
    <message>
        <source>Every tile is in, but 1 join does not meet.</source>
        <translation>Alle Teile liegen, aber 1 Verbindung passt nicht.</translation>
    </message>
    <message>
        <source>Every tile is in, but %1 joins do not meet.</source>
        <translation>Alle Teile liegen, aber %1 Verbindungen passen nicht.</translation>
    </message>
    <message>
        <source>empty slot</source>
        <translation>freier Platz</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>leer</translation>
    </message>
    <message>
        <source>off the board</source>
        <translation>außerhalb des Spielbretts</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>%1 is a cell (&quot;row 3, column 4&quot;), %2 what lies there (&quot;empty slot&quot;).</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Carrying %1.</source>
        <translation>In der Hand: %1.</translation>
    </message>
    <message>
        <source>1 tile left outside the play area.</source>
        <translation>Noch 1 Teil außerhalb des Spielfelds.</translation>
    </message>
    <message>
        <source>%1 tiles left outside the play area.</source>
        <translation>Noch %1 Teile außerhalb des Spielfelds.</translation>
    </message>
    <message>
        <source>%1, %2.</source>
        <extracomment>%1 is a cell and what lies there (&quot;row 3, column 4: empty slot&quot;), %2 &quot;in the play area&quot; or &quot;outside the play area&quot;.</extracomment>
        <translation>%1, %2.</translation>
    </message>
    <message>
        <source>a pipe from %1 is not met</source>
        <translation>ein Rohr von %1 findet keinen Anschluss</translation>
    </message>
    <message>
        <source>The carried tile has no pipes.</source>
        <translation>Das Teil in der Hand hat keine Rohre.</translation>
    </message>
    <message>
        <source>The carried tile here: %1.</source>
        <translation>Das Teil in der Hand hier: %1.</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <extracomment>%1 is a direction (&quot;above&quot;), %2 what lies there (&quot;empty slot&quot;).</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Around %1: %2.</source>
        <translation>Um %1: %2.</translation>
    </message>
    <message>
        <source>Cursor on %1</source>
        <translation>Cursor in %1</translation>
    </message>
    <message>
        <source>Edge of the board.</source>
        <translation>Rand des Spielbretts.</translation>
    </message>
    <message>
        <source>No tile left outside the play area.</source>
        <translation>Kein Teil mehr außerhalb des Spielfelds.</translation>
    </message>
    <message>
        <source>No empty slot in the play area.</source>
        <translation>Kein freier Platz im Spielfeld.</translation>
    </message>
    <message>
        <source>Nothing to pick up: %1.</source>
        <translation>Nichts zum Aufnehmen: %1.</translation>
    </message>
    <message>
        <source>Result taken off.</source>
        <translation>Ergebnis aufgehoben.</translation>
    </message>
    <message>
        <source>Picked up %1 from %2.</source>
        <translation>%1 aus %2 aufgenommen.</translation>
    </message>
    <message>
        <source>Put down %1 on %2.</source>
        <translation>%1 in %2 abgelegt.</translation>
    </message>
    <message>
        <source>CLEAR!! Every pipe fits. Press Enter or double-click for a new game.</source>
        <translation>CLEAR!! Alle Rohre passen. Eingabetaste oder Doppelklick für ein neues Spiel.</translation>
    </message>
    <message>
        <source>Perfect!! The tiles lie as they were built. Press Enter or double-click for a new game.</source>
        <translation>Perfect!! Die Teile liegen wie ursprünglich gebaut. Eingabetaste oder Doppelklick für ein neues Spiel.</translation>
    </message>
    <message>
        <source>New game: play area %1 by %2.</source>
        <translation>Neues Spiel: Spielfeld %1 mal %2.</translation>
    </message>
    <message>
        <source>a game with play area %1 by %2.</source>
        <translation>ein Spiel mit Spielfeld %1 mal %2.</translation>
    </message>
    <message>
        <source>%1 moved from %2 to %3.</source>
        <translation>%1 von %2 nach %3 bewegt.</translation>
    </message>
    <message>
        <source>Undone:</source>
        <translation>Rückgängig gemacht:</translation>
    </message>
    <message>
        <source>Redone:</source>
        <translation>Wiederhergestellt:</translation>
    </message>
    <message>
        <source>Put back %1 on %2.</source>
        <translation>%1 in %2 zurückgelegt.</translation>
    </message>
    <message>
        <source>Nothing to undo.</source>
        <translation>Nichts rückgängig zu machen.</translation>
    </message>
    <message>
        <source>Nothing to redo.</source>
        <translation>Nichts wiederherzustellen.</translation>
    </message>
    <message>
        <source>The last tile to place is in hand.</source>
        <translation>Das letzte zu legende Teil ist in der Hand.</translation>
    </message>
    <message>
        <source>Wrapped to the top of the board.</source>
        <translation>Zurück zum Anfang des Spielbretts.</translation>
    </message>
    <message>
        <source>Hint: the %1 on %2 belongs on %3.</source>
        <extracomment>%1 a tile (&quot;tile with pipes right and down&quot;), %2 and %3 cells (&quot;row 2, column 15&quot;).</extracomment>
        <translation>Tipp: Das %1, das in %2 liegt, gehört in %3.</translation>
    </message>
    <message>
        <source>Hint: the play area is full and the %1 on %2 is not where it was built: take it out, for instance to %3.</source>
        <extracomment>%1 a tile, %2 its cell, %3 a free cell outside the play area.</extracomment>
        <translation>Tipp: Das Spielfeld ist voll, und das %1 in %2 liegt nicht dort, wo es gebaut wurde: Nehmen Sie es heraus und legen Sie es zum Beispiel in %3 ab.</translation>
    </message>
    <message>
        <source>Hint: the carried %1 belongs on %2.</source>
        <extracomment>%1 the tile in hand (&quot;tile with pipe up&quot;), %2 a cell.</extracomment>
        <translation>Tipp: Das %1 in der Hand gehört in %2.</translation>
    </message>
    <message>
        <source>Hint: the carried %1 belongs on none of the empty slots: put it down outside the play area, for instance on %2.</source>
        <extracomment>%1 the tile in hand, %2 a free cell outside the play area.</extracomment>
        <translation>Tipp: Das %1 in der Hand gehört auf keinen der freien Plätze: Legen Sie es außerhalb des Spielfelds ab, zum Beispiel in %2.</translation>
    </message>
    <message>
        <source>Nothing to hint: the game is finished. Press Enter or double-click for a new game.</source>
        <translation>Kein Tipp: Das Spiel ist beendet. Eingabetaste oder Doppelklick für ein neues Spiel.</translation>
    </message>
    <message>
        <source>No hint: these tiles cannot make the layout that was built.</source>
        <translation>Kein Tipp: Aus diesen Teilen lässt sich die gebaute Anordnung nicht legen.</translation>
    </message>
    <message>
        <source>Check: all placed pipes meet.</source>
        <translation>Prüfung: Alle gelegten Rohre treffen aufeinander.</translation>
    </message>
    <message>
        <source>Check: 1 pipe end meets nothing, on %1.</source>
        <extracomment>%1 the cell of the tile (&quot;row 7, column 7&quot;).</extracomment>
        <translation>Prüfung: 1 Rohrende trifft auf nichts, in %1.</translation>
    </message>
    <message numerus="yes">
        <source>Check: %n pipe ends meet nothing, on %1.</source>
        <extracomment>%n pipe ends, %1 the cells of their tiles (&quot;row 7, column 7; row 8, column 9&quot;).</extracomment>
        <translation>
            <numerusform>Prüfung: %n Rohrende trifft auf nichts, in %1.</numerusform>
            <numerusform>Prüfung: %n Rohrenden treffen auf nichts, in %1.</numerusform>
        </translation>
    </message>
    <message>
        <source>Nothing to solve: the tiles lie as they were built.</source>
        <translation>Nichts zu lösen: Die Teile liegen wie ursprünglich gebaut.</translation>
    </message>
    <message>
        <source>Solved: every tile lies where it was built.</source>
        <translation>Gelöst: Jedes Teil liegt, wo es gebaut wurde.</translation>
    </message>
    <message numerus="yes">
        <source>%n second(s)</source>
        <translation>
            <numerusform>%n Sekunde</numerusform>
            <numerusform>%n Sekunden</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minute(s)</source>
        <translation>
            <numerusform>%n Minute</numerusform>
            <numerusform>%n Minuten</numerusform>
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
            <numerusform>%n Stunde</numerusform>
            <numerusform>%n Stunden</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Time %1, %n move(s).</source>
        <translation>
            <numerusform>Zeit %1, %n Zug.</numerusform>
            <numerusform>Zeit %1, %n Züge.</numerusform>
        </translation>
    </message>
    <message>
        <source>Check: no tile lies in the play area yet.</source>
        <translation>Prüfung: Im Spielfeld liegt noch kein Teil.</translation>
    </message>
    <message numerus="yes">
        <source>the solve; %n tile(s) back where they were.</source>
        <extracomment>Ctrl+Z took the solve back: that many tiles went back where they were before it.</extracomment>
        <translation>
            <numerusform>das Lösen; %n Teil liegt wieder, wo es vorher lag.</numerusform>
            <numerusform>das Lösen; %n Teile liegen wieder, wo sie vorher lagen.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>the solve; %n tile(s) laid where they were built.</source>
        <extracomment>Ctrl+Y did the solve again: that many tiles laid where they were built.</extracomment>
        <translation>
            <numerusform>das Lösen; %n Teil liegt, wo es gebaut wurde.</numerusform>
            <numerusform>das Lösen; %n Teile liegen, wo sie gebaut wurden.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>A pipe puzzle: drag the scattered tiles back into the play area until every pipe end meets another.
The game is saved in Flumox.dat in the current folder when the window closes.</source>
        <translation>Ein Rohr-Puzzle: Ziehen Sie die verstreuten Teile zurück ins Spielfeld, bis jedes Rohrende auf ein anderes trifft.
Das Spiel wird beim Schließen des Fensters in Flumox.dat im aktuellen Ordner gespeichert.</translation>
    </message>
    <message>
        <source>Shows this help and exits.</source>
        <translation>Zeigt diese Hilfe und beendet das Programm.</translation>
    </message>
    <message>
        <source>Shows the version and exits.</source>
        <translation>Zeigt die Version und beendet das Programm.</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <translation>Unerwartetes Argument „%1“.</translation>
    </message>
    <message>
        <source>Try &apos;%1 --help&apos; for more information.</source>
        <translation>Weitere Informationen mit „%1 --help“.</translation>
    </message>
    <message>
        <source>cannot open a display: set DISPLAY or WAYLAND_DISPLAY</source>
        <translation>kann keine Anzeige öffnen: Setzen Sie DISPLAY oder WAYLAND_DISPLAY</translation>
    </message>
    <message>
        <source>%1: cannot open a display: nothing answers at %2</source>
        <extracomment>%1 is the program&apos;s name, %2 the displays tried, as &quot;DISPLAY=:99, WAYLAND_DISPLAY=wayland-1&quot;.</extracomment>
        <translation>%1: kann keine Anzeige öffnen: unter %2 antwortet niemand</translation>
    </message>
</context>
<context>
    <name>ControlPanel</name>
    <message>
        <source>A: chrome pipes on riveted plates</source>
        <translation>A: Chromrohre auf genieteten Platten</translation>
    </message>
    <message>
        <source>B: raised gold bars on bevelled gold blocks</source>
        <translation>B: erhabene Goldbalken auf abgeschrägten Goldblöcken</translation>
    </message>
    <message>
        <source>C: black rods on red-brown wood panels</source>
        <translation>C: schwarze Stäbe auf rotbraunen Holzplatten</translation>
    </message>
    <message>
        <source>D: a red wire in grooves of light-grey tiles</source>
        <translation>D: ein roter Draht in Rillen hellgrauer Fliesen</translation>
    </message>
    <message>
        <source>E: yellow bars on green blocks</source>
        <translation>E: gelbe Balken auf grünen Blöcken</translation>
    </message>
    <message>
        <source>F: engraved channels in embossed grey panels</source>
        <translation>F: gravierte Rinnen in geprägten grauen Platten</translation>
    </message>
    <message>
        <source>G: raised cyan lines on flat teal</source>
        <translation>G: erhabene cyanfarbene Linien auf flachem Petrol</translation>
    </message>
    <message>
        <source>H: carved paths in green marble</source>
        <translation>H: gemeißelte Bahnen in grünem Marmor</translation>
    </message>
    <message>
        <source>I: carved grooves in terracotta wood</source>
        <translation>I: geschnitzte Rillen in terrakottafarbenem Holz</translation>
    </message>
    <message>
        <source>J: engraved outlines on brushed brass</source>
        <translation>J: gravierte Umrisse auf gebürstetem Messing</translation>
    </message>
    <message>
        <source>Type</source>
        <extracomment>The style list&apos;s name for screen readers.</extracomment>
        <translation>Typ</translation>
    </message>
    <message>
        <source>Tile style: the look of the tiles, A to J.</source>
        <translation>Teiletyp: das Aussehen der Teile, A bis J.</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Breite</translation>
    </message>
    <message>
        <source>Play area width in cells, 2 to 8. A change deals a new game.</source>
        <translation>Breite des Spielfelds in Feldern, 2 bis 8. Eine Änderung beginnt ein neues Spiel.</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Höhe</translation>
    </message>
    <message>
        <source>Play area height in cells, 2 to 8. A change deals a new game.</source>
        <translation>Höhe des Spielfelds in Feldern, 2 bis 8. Eine Änderung beginnt ein neues Spiel.</translation>
    </message>
    <message>
        <source>Start</source>
        <extracomment>The button that deals a new game, for screen readers.</extracomment>
        <translation>Start</translation>
    </message>
    <message>
        <source>Deals a new game.</source>
        <translation>Beginnt ein neues Spiel.</translation>
    </message>
    <message>
        <source>End</source>
        <extracomment>The button that closes the window, for screen readers.</extracomment>
        <translation>Ende</translation>
    </message>
    <message>
        <source>Saves the game and closes the window.</source>
        <translation>Speichert das Spiel und schließt das Fenster.</translation>
    </message>
    <message>
        <source>The look of the tiles</source>
        <translation>Das Aussehen der Teile</translation>
    </message>
    <message>
        <source>Width of the play area; a change deals a new game</source>
        <translation>Breite des Spielfelds; eine Änderung beginnt ein neues Spiel</translation>
    </message>
    <message>
        <source>Height of the play area; a change deals a new game</source>
        <translation>Höhe des Spielfelds; eine Änderung beginnt ein neues Spiel</translation>
    </message>
    <message>
        <source>&amp;Type</source>
        <translation>&amp;Typ</translation>
    </message>
    <message>
        <source>&amp;Width</source>
        <translation>&amp;Breite</translation>
    </message>
    <message>
        <source>&amp;Height</source>
        <translation>&amp;Höhe</translation>
    </message>
    <message>
        <source>&amp;START</source>
        <translation>&amp;START</translation>
    </message>
    <message>
        <source>&amp;END</source>
        <translation>&amp;ENDE</translation>
    </message>
</context>
<context>
    <name>GameMenu</name>
    <message>
        <source>&amp;Hint</source>
        <extracomment>Hint, Check and Solve are named alike in the menu, the help and what is said: see translations/glossary-&lt;language&gt;.md.</extracomment>
        <translation>&amp;Tipp</translation>
    </message>
    <message>
        <source>&amp;Check</source>
        <translation>&amp;Prüfen</translation>
    </message>
    <message>
        <source>&amp;Solve</source>
        <translation>&amp;Lösen</translation>
    </message>
</context>
<context>
    <name>HelpWindow</name>
    <message>
        <source>&lt;h3&gt;How to play&lt;/h3&gt;&lt;p&gt;A new game builds a network of pipes in the play area in the middle of the board, then scatters its tiles around it. Put every tile back into the play area so that every pipe end meets another and no pipe leads out of the area. Tiles without any pipe need not be placed.&lt;/p&gt;&lt;p&gt;&lt;b&gt;Perfect!!&lt;/b&gt; — you found the layout that was built. &lt;b&gt;CLEAR!!&lt;/b&gt; — another layout in which every pipe fits. Pick up any tile to play on, or double-click the board for a new game.&lt;/p&gt;&lt;p&gt;&lt;b&gt;Mouse:&lt;/b&gt; press any button on a tile, move, and release over an empty slot of the play area or a free cell outside it. A release on a tile or off the board keeps the tile in your hand. Drag the window&apos;s border to make the board larger or smaller.&lt;/p&gt;&lt;p&gt;&lt;b&gt;Type&lt;/b&gt; chooses the look of the tiles; &lt;b&gt;Width&lt;/b&gt; and &lt;b&gt;Height&lt;/b&gt; the size of the play area, and a change deals a new game.&lt;/p&gt;</source>
        <translation>&lt;h3&gt;Spielanleitung&lt;/h3&gt;&lt;p&gt;Ein neues Spiel baut ein Netz aus Rohren im Spielfeld in der Mitte des Spielbretts und verstreut dann seine Teile darum herum. Legen Sie jedes Teil zurück ins Spielfeld, sodass jedes Rohrende auf ein anderes trifft und kein Rohr aus dem Spielfeld hinausführt. Teile ohne Rohre müssen nicht gelegt werden.&lt;/p&gt;&lt;p&gt;&lt;b&gt;Perfect!!&lt;/b&gt; — Sie haben die ursprünglich gebaute Anordnung gefunden. &lt;b&gt;CLEAR!!&lt;/b&gt; — eine andere Anordnung, in der alle Rohre passen. Nehmen Sie ein beliebiges Teil auf, um weiterzuspielen, oder doppelklicken Sie auf das Spielbrett für ein neues Spiel.&lt;/p&gt;&lt;p&gt;&lt;b&gt;Maus:&lt;/b&gt; Drücken Sie eine Maustaste über einem Teil, bewegen Sie die Maus und lassen Sie die Taste über einem freien Platz im Spielfeld oder einem freien Feld außerhalb davon los. Lassen Sie über einem Teil oder außerhalb des Spielbretts los, bleibt das Teil in der Hand. Ziehen Sie am Fensterrand, um das Spielbrett zu vergrößern oder zu verkleinern.&lt;/p&gt;&lt;p&gt;&lt;b&gt;Typ&lt;/b&gt; wählt das Aussehen der Teile, &lt;b&gt;Breite&lt;/b&gt; und &lt;b&gt;Höhe&lt;/b&gt; die Größe des Spielfelds; eine Änderung beginnt ein neues Spiel.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>How to play</source>
        <translation>Spielanleitung</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;%1&lt;/b&gt;: %2.&lt;/p&gt;</source>
        <extracomment>One line of the help: a key (in bold) and what it does.</extracomment>
        <translation>&lt;p&gt;&lt;b&gt;%1&lt;/b&gt;: %2.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;With a screen reader:&lt;/b&gt; the board speaks each cell the cursor comes to, whether it is in the play area and, while you carry a tile, which of its pipe ends would meet a pipe there (&quot;open&quot;: the slot beside that end is still empty). Every step is spoken as it happens.&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;Mit einem Bildschirmleser:&lt;/b&gt; Das Spielbrett sagt jedes Feld an, auf das der Cursor kommt, ob es im Spielfeld liegt und, während Sie ein Teil tragen, welche seiner Rohrenden dort auf ein Rohr träfen („offen“: der Platz neben diesem Ende ist noch leer). Jeder Schritt wird angesagt, sobald er geschieht.&lt;/p&gt;</translation>
    </message>
</context>
<context>
    <name>KeyName</name>
    <message>
        <source>Space</source>
        <extracomment>The space bar&apos;s name, as the help lists it (&quot;Space: picks up the tile&quot;).</extracomment>
        <translation>Leertaste</translation>
    </message>
    <message>
        <source>Menu</source>
        <extracomment>The Menu key&apos;s name (the key beside the right Ctrl), as the help lists it.</extracomment>
        <translation>Menü</translation>
    </message>
</context>
<context>
    <name>KeyTable</name>
    <message>
        <source>moves through the lists, START, END and the board</source>
        <translation>wechselt zwischen den Listen, den Schaltflächen START und ENDE und dem Spielbrett</translation>
    </message>
    <message>
        <source>Arrow keys, Home, End</source>
        <translation>Pfeiltasten, Pos1, Ende</translation>
    </message>
    <message>
        <source>move the board&apos;s cursor (while the board has the focus)</source>
        <translation>bewegen den Cursor auf dem Spielbrett (wenn das Spielbrett den Fokus hat)</translation>
    </message>
    <message>
        <source>picks up the tile under the cursor; again, puts the carried tile down</source>
        <translation>nimmt das Teil unter dem Cursor auf; ein zweiter Druck legt das Teil in der Hand ab</translation>
    </message>
    <message>
        <source>jumps to the next tile outside the play area</source>
        <translation>springt zum nächsten Teil außerhalb des Spielfelds</translation>
    </message>
    <message>
        <source>jumps to the next empty slot of the play area</source>
        <translation>springt zum nächsten freien Platz im Spielfeld</translation>
    </message>
    <message>
        <source>reads the four cells around the cursor</source>
        <translation>liest die vier Felder um den Cursor vor</translation>
    </message>
    <message>
        <source>takes back the last move or new game</source>
        <translation>nimmt den letzten Zug oder das letzte neue Spiel zurück</translation>
    </message>
    <message>
        <source>does it again</source>
        <translation>stellt das Zurückgenommene wieder her</translation>
    </message>
    <message>
        <source>Enter</source>
        <extracomment>The key labelled Enter or Return, as the keyboards of the language name it.</extracomment>
        <translation>Eingabetaste</translation>
    </message>
    <message>
        <source>deals a new game (START)</source>
        <extracomment>START is the button&apos;s caption.</extracomment>
        <translation>beginnt ein neues Spiel (Schaltfläche START)</translation>
    </message>
    <message>
        <source>saves the game and closes the window (END)</source>
        <translation>speichert das Spiel und schließt das Fenster (Schaltfläche ENDE)</translation>
    </message>
    <message>
        <source>go to the style, width and height lists</source>
        <translation>springen zu den Listen Typ, Breite und Höhe</translation>
    </message>
    <message>
        <source>shows this window</source>
        <translation>zeigt dieses Fenster</translation>
    </message>
    <message>
        <source>gives a hint: marks a tile and where it belongs, says both and takes the cursor to the tile; again, with the tile in hand, to where it belongs</source>
        <translation>gibt einen Tipp: markiert ein Teil und seinen Platz, nennt beide und bringt den Cursor zum Teil; noch einmal, mit dem Teil in der Hand, zu seinem Platz</translation>
    </message>
    <message>
        <source>checks the placed tiles: marks each with a pipe end that meets nothing, says how many, and never which layout was built</source>
        <translation>prüft die gelegten Teile: markiert jedes mit einem Rohrende, das auf nichts trifft, nennt ihre Zahl und verrät nie die gebaute Anordnung</translation>
    </message>
    <message>
        <source>gives a hint, wherever the focus is</source>
        <translation>gibt einen Tipp, wo auch immer der Fokus ist</translation>
    </message>
    <message>
        <source>checks the placed tiles, wherever the focus is</source>
        <translation>prüft die gelegten Teile, wo auch immer der Fokus ist</translation>
    </message>
    <message>
        <source>solves: lays every tile where it was built, as one step that Ctrl+Z takes back</source>
        <translation>löst das Spiel: legt jedes Teil dorthin, wo es gebaut wurde, als einen Schritt, den Strg+Z zurücknimmt</translation>
    </message>
    <message>
        <source>repeats the status: the result or the tiles left, the time and moves, the tile carried, the cursor&apos;s cell</source>
        <translation>wiederholt den Stand: das Ergebnis oder die übrigen Teile, Zeit und Züge, das Teil in der Hand, das Feld des Cursors</translation>
    </message>
    <message>
        <source>shows your records: games, results, best times and fewest moves for each size</source>
        <translation>zeigt Ihre Statistik: Spiele, Ergebnisse, Bestzeiten und wenigste Züge für jede Größe</translation>
    </message>
    <message>
        <source>opens the menu of Hint, Check, Solve and Records; so does a right-click outside the board</source>
        <translation>öffnet das Menü mit Tipp, Prüfen, Lösen und Statistik; ebenso ein Rechtsklick außerhalb des Spielbretts</translation>
    </message>
</context>
<context>
    <name>SaveFailureDialog</name>
    <message>
        <source>Game Not Saved</source>
        <translation>Spiel nicht gespeichert</translation>
    </message>
    <message>
        <source>The game could not be saved.</source>
        <translation>Das Spiel konnte nicht gespeichert werden.</translation>
    </message>
    <message>
        <source>File: %1
Reason: %2</source>
        <translation>Datei: %1
Grund: %2</translation>
    </message>
    <message>
        <source>Try Again</source>
        <translation>Erneut versuchen</translation>
    </message>
    <message>
        <source>Close Without Saving</source>
        <translation>Ohne Speichern schließen</translation>
    </message>
</context>
<context>
    <name>SingleInstance</name>
    <message>
        <source>FLUMOX is already running in this folder (process %1) and does not respond.</source>
        <translation>FLUMOX läuft bereits in diesem Ordner (Prozess %1) und antwortet nicht.</translation>
    </message>
    <message>
        <source>FLUMOX is already running in this folder and does not respond.</source>
        <translation>FLUMOX läuft bereits in diesem Ordner und antwortet nicht.</translation>
    </message>
    <message>
        <source>FLUMOX Is Already Running</source>
        <translation>FLUMOX läuft bereits</translation>
    </message>
</context>
<context>
    <name>flumox::BoardAnnouncer</name>
    <message>
        <source>Drag the tiles into the play area in the middle until every pipe end meets another.</source>
        <translation>Ziehen Sie die Teile ins Spielfeld in der Mitte, bis jedes Rohrende auf ein anderes trifft.</translation>
    </message>
</context>
<context>
    <name>flumox::BoardWidget</name>
    <message>
        <source>Board</source>
        <translation>Spielbrett</translation>
    </message>
</context>
<context>
    <name>flumox::Form1</name>
    <message>
        <source>Type %1.</source>
        <translation>Typ %1.</translation>
    </message>
    <message>
        <source>%1: %2.</source>
        <extracomment>A size list&apos;s name and the entry just chosen, said before the new game it deals: &quot;Height: 4.&quot;</extracomment>
        <translation>%1: %2.</translation>
    </message>
    <message>
        <source>%1 list open: %2.</source>
        <extracomment>An open drop-down list and its entry chosen: &quot;Width list open: 4.&quot;</extracomment>
        <translation>Liste %1 offen: %2.</translation>
    </message>
    <message>
        <source>Top of the list.</source>
        <translation>Anfang der Liste.</translation>
    </message>
    <message>
        <source>End of the list.</source>
        <translation>Ende der Liste.</translation>
    </message>
</context>
<context>
    <name>flumox::RecordsKeeper</name>
    <message>
        <source>&amp;Records…</source>
        <translation>&amp;Statistik…</translation>
    </message>
</context>
<context>
    <name>flumox::RecordsWindow</name>
    <message>
        <source>Dealt</source>
        <translation>Begonnen</translation>
    </message>
    <message>
        <source>Finished</source>
        <translation>Geschafft</translation>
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
        <translation>Bestzeit</translation>
    </message>
    <message>
        <source>Fewest moves</source>
        <translation>Wenigste Züge</translation>
    </message>
    <message>
        <source>Finished with help</source>
        <translation>Geschafft mit Hilfe</translation>
    </message>
    <message>
        <source>Perfect!! with help</source>
        <translation>Perfect!! mit Hilfe</translation>
    </message>
    <message>
        <source>CLEAR!! with help</source>
        <translation>CLEAR!! mit Hilfe</translation>
    </message>
    <message>
        <source>Best time with help</source>
        <translation>Bestzeit mit Hilfe</translation>
    </message>
    <message>
        <source>Fewest moves with help</source>
        <translation>Wenigste Züge mit Hilfe</translation>
    </message>
    <message>
        <source>none</source>
        <extracomment>An empty place in the records: no such game yet.</extracomment>
        <translation>keine</translation>
    </message>
    <message>
        <source>The records could not be read (%1): they are kept aside and a fresh file is started at the next save.</source>
        <translation>Die Statistik konnte nicht gelesen werden (%1). Die Datei wird beiseitegelegt, und beim nächsten Speichern beginnt eine neue.</translation>
    </message>
    <message>
        <source>The records cannot be read or written: %1.</source>
        <translation>Die Statistik kann weder gelesen noch geschrieben werden: %1.</translation>
    </message>
    <message>
        <source>Records</source>
        <extracomment>One word for the records everywhere (title, menu, buttons, errors): see translations/glossary-&lt;language&gt;.md.</extracomment>
        <translation>Statistik</translation>
    </message>
    <message>
        <source>Records for each play area</source>
        <translation>Statistik für jedes Spielfeld</translation>
    </message>
    <message>
        <source>C&amp;lear Records…</source>
        <translation>Statistik &amp;löschen…</translation>
    </message>
    <message>
        <source>This game, play area %1 by %2, finished: %3</source>
        <translation>Dieses Spiel, Spielfeld %1 mal %2, geschafft: %3</translation>
    </message>
    <message>
        <source>This game, play area %1 by %2, so far: %3</source>
        <translation>Dieses Spiel, Spielfeld %1 mal %2, bisher: %3</translation>
    </message>
    <message>
        <source>Kept in %1.</source>
        <translation>Gespeichert in %1.</translation>
    </message>
    <message>
        <source>Play area</source>
        <translation>Spielfeld</translation>
    </message>
    <message>
        <source>%1 × %2</source>
        <extracomment>A play area&apos;s size as the records show it: width × height.</extracomment>
        <translation>%1 × %2</translation>
    </message>
    <message>
        <source>%1 by %2</source>
        <extracomment>A play area&apos;s size as a screen reader says it.</extracomment>
        <translation>%1 mal %2</translation>
    </message>
    <message>
        <source>No games yet</source>
        <translation>Noch keine Spiele</translation>
    </message>
    <message>
        <source>Clear Records</source>
        <translation>Statistik löschen</translation>
    </message>
    <message>
        <source>Clear all your records? The counts, best times and fewest moves of every play area are lost; this cannot be undone.</source>
        <translation>Ihre gesamte Statistik löschen? Die Zahl der Spiele, die Bestzeiten und die wenigsten Züge aller Spielfelder gehen verloren; das lässt sich nicht rückgängig machen.</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Keep</source>
        <translation>Behalten</translation>
    </message>
    <message>
        <source>Records Not Cleared</source>
        <translation>Statistik nicht gelöscht</translation>
    </message>
    <message>
        <source>The records could not be cleared: %1.</source>
        <translation>Die Statistik konnte nicht gelöscht werden: %1.</translation>
    </message>
    <message>
        <source>Without help</source>
        <extracomment>Help is a hint, a check or the solve, not the help window: see translations/glossary-&lt;language&gt;.md.</extracomment>
        <translation>Ohne Hilfe</translation>
    </message>
    <message>
        <source>With help</source>
        <translation>Mit Hilfe</translation>
    </message>
    <message>
        <source>Records cleared.</source>
        <translation>Statistik gelöscht.</translation>
    </message>
</context>
</TS>
