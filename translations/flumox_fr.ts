<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>Board</name>
    <message>
        <source>tile without pipes</source>
        <translation>pièce sans tuyau</translation>
    </message>
    <message>
        <source>tile with pipe right</source>
        <translation>pièce avec tuyau à droite</translation>
    </message>
    <message>
        <source>tile with pipe down</source>
        <translation>pièce avec tuyau en bas</translation>
    </message>
    <message>
        <source>tile with pipes right and down</source>
        <translation>pièce avec tuyaux à droite et en bas</translation>
    </message>
    <message>
        <source>tile with pipe left</source>
        <translation>pièce avec tuyau à gauche</translation>
    </message>
    <message>
        <source>tile with pipes right and left</source>
        <translation>pièce avec tuyaux à droite et à gauche</translation>
    </message>
    <message>
        <source>tile with pipes down and left</source>
        <translation>pièce avec tuyaux en bas et à gauche</translation>
    </message>
    <message>
        <source>tile with pipes right, down and left</source>
        <translation>pièce avec tuyaux à droite, en bas et à gauche</translation>
    </message>
    <message>
        <source>tile with pipe up</source>
        <translation>pièce avec tuyau en haut</translation>
    </message>
    <message>
        <source>tile with pipes right and up</source>
        <translation>pièce avec tuyaux à droite et en haut</translation>
    </message>
    <message>
        <source>tile with pipes down and up</source>
        <translation>pièce avec tuyaux en bas et en haut</translation>
    </message>
    <message>
        <source>tile with pipes right, down and up</source>
        <translation>pièce avec tuyaux à droite, en bas et en haut</translation>
    </message>
    <message>
        <source>tile with pipes left and up</source>
        <translation>pièce avec tuyaux à gauche et en haut</translation>
    </message>
    <message>
        <source>tile with pipes right, left and up</source>
        <translation>pièce avec tuyaux à droite, à gauche et en haut</translation>
    </message>
    <message>
        <source>tile with pipes down, left and up</source>
        <translation>pièce avec tuyaux en bas, à gauche et en haut</translation>
    </message>
    <message>
        <source>tile with pipes right, down, left and up</source>
        <translation>pièce avec tuyaux à droite, en bas, à gauche et en haut</translation>
    </message>
    <message>
        <source>row %1, column %2</source>
        <extracomment>A cell of the board, counted from 1 at the top-left corner. How a cell is named, and how that name is set into the sentences around it: see translations/glossary-&lt;language&gt;.md.</extracomment>
        <translation>ligne %1, colonne %2</translation>
    </message>
    <message>
        <source>Cannot drop here: off the board.</source>
        <translation>Impossible de poser ici : hors du plateau.</translation>
    </message>
    <message>
        <source>Cannot drop here: %1 lies on %2.</source>
        <translation>Impossible de poser ici : la %2 est occupée par une %1.</translation>
    </message>
    <message>
        <source>One tile in hand.</source>
        <translation>Une pièce en main.</translation>
    </message>
    <message>
        <source>in the play area</source>
        <translation>dans la zone de jeu</translation>
    </message>
    <message>
        <source>outside the play area</source>
        <translation>hors de la zone de jeu</translation>
    </message>
    <message>
        <source>right</source>
        <comment>the side of a pipe end</comment>
        <translation>droite</translation>
    </message>
    <message>
        <source>down</source>
        <comment>the side of a pipe end</comment>
        <translation>bas</translation>
    </message>
    <message>
        <source>left</source>
        <comment>the side of a pipe end</comment>
        <translation>gauche</translation>
    </message>
    <message>
        <source>up</source>
        <comment>the side of a pipe end</comment>
        <translation>haut</translation>
    </message>
    <message>
        <source>right</source>
        <comment>where a neighbouring cell lies</comment>
        <translation>à droite</translation>
    </message>
    <message>
        <source>below</source>
        <comment>where a neighbouring cell lies</comment>
        <translation>en dessous</translation>
    </message>
    <message>
        <source>left</source>
        <comment>where a neighbouring cell lies</comment>
        <translation>à gauche</translation>
    </message>
    <message>
        <source>above</source>
        <comment>where a neighbouring cell lies</comment>
        <translation>au-dessus</translation>
    </message>
    <message>
        <source>%1 meets a pipe</source>
        <translation>%1 rejoint un tuyau</translation>
    </message>
    <message>
        <source>%1 does not meet: no pipe there</source>
        <translation>%1 ne rejoint rien : pas de tuyau là</translation>
    </message>
    <message>
        <source>%1 open</source>
        <translation>%1 ouvert</translation>
    </message>
    <message>
        <source>%1 does not meet: leads out of the play area</source>
        <translation>%1 ne rejoint rien : sort de la zone de jeu</translation>
    </message>
    <message>
        <source>Every tile is in, but 1 join does not meet.</source>
        <translation>Toutes les pièces sont posées, mais 1 jonction ne se fait pas.</translation>
    </message>
    <message>
        <source>Every tile is in, but %1 joins do not meet.</source>
        <translation>Toutes les pièces sont posées, mais %1 jonctions ne se font pas.</translation>
    </message>
    <message>
        <source>empty slot</source>
        <translation>emplacement libre</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>vide</translation>
    </message>
    <message>
        <source>off the board</source>
        <translation>hors du plateau</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>%1 is a cell (&quot;row 3, column 4&quot;), %2 what lies there (&quot;empty slot&quot;).</extracomment>
        <translation>%1 : %2</translation>
    </message>
    <message>
        <source>Carrying %1.</source>
        <translation>En main : %1.</translation>
    </message>
    <message>
        <source>1 tile left outside the play area.</source>
        <translation>Il reste 1 pièce hors de la zone de jeu.</translation>
    </message>
    <message>
        <source>%1 tiles left outside the play area.</source>
        <translation>Il reste %1 pièces hors de la zone de jeu.</translation>
    </message>
    <message>
        <source>%1, %2.</source>
        <extracomment>%1 is a cell and what lies there (&quot;row 3, column 4: empty slot&quot;), %2 &quot;in the play area&quot; or &quot;outside the play area&quot;.</extracomment>
        <translation>%1, %2.</translation>
    </message>
    <message>
        <source>a pipe from %1 is not met</source>
        <translation>un tuyau %1 n’est pas rejoint</translation>
    </message>
    <message>
        <source>The carried tile has no pipes.</source>
        <translation>La pièce en main n’a pas de tuyau.</translation>
    </message>
    <message>
        <source>The carried tile here: %1.</source>
        <translation>La pièce en main ici : %1.</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <extracomment>%1 is a direction (&quot;above&quot;), %2 what lies there (&quot;empty slot&quot;).</extracomment>
        <translation>%1 : %2</translation>
    </message>
    <message>
        <source>Around %1: %2.</source>
        <translation>Autour de la %1 : %2.</translation>
    </message>
    <message>
        <source>Cursor on %1</source>
        <translation>Curseur à la %1</translation>
    </message>
    <message>
        <source>Edge of the board.</source>
        <translation>Bord du plateau.</translation>
    </message>
    <message>
        <source>No tile left outside the play area.</source>
        <translation>Plus aucune pièce hors de la zone de jeu.</translation>
    </message>
    <message>
        <source>No empty slot in the play area.</source>
        <translation>Aucun emplacement libre dans la zone de jeu.</translation>
    </message>
    <message>
        <source>Nothing to pick up: %1.</source>
        <translation>Rien à prendre : %1.</translation>
    </message>
    <message>
        <source>Result taken off.</source>
        <translation>Résultat retiré.</translation>
    </message>
    <message>
        <source>Picked up %1 from %2.</source>
        <translation>%1 prise à la %2.</translation>
    </message>
    <message>
        <source>Put down %1 on %2.</source>
        <translation>%1 posée à la %2.</translation>
    </message>
    <message>
        <source>CLEAR!! Every pipe fits. Press Enter or double-click for a new game.</source>
        <translation>CLEAR!! Tous les tuyaux se rejoignent. Appuyez sur Entrée ou double-cliquez pour une nouvelle partie.</translation>
    </message>
    <message>
        <source>Perfect!! The tiles lie as they were built. Press Enter or double-click for a new game.</source>
        <translation>Perfect!! Les pièces sont placées comme à l’origine. Appuyez sur Entrée ou double-cliquez pour une nouvelle partie.</translation>
    </message>
    <message>
        <source>New game: play area %1 by %2.</source>
        <translation>Nouvelle partie : zone de jeu de %1 sur %2.</translation>
    </message>
    <message>
        <source>a game with play area %1 by %2.</source>
        <translation>une partie avec une zone de jeu de %1 sur %2.</translation>
    </message>
    <message>
        <source>%1 moved from %2 to %3.</source>
        <translation>%1 déplacée de la %2 à la %3.</translation>
    </message>
    <message>
        <source>Undone:</source>
        <translation>Annulé :</translation>
    </message>
    <message>
        <source>Redone:</source>
        <translation>Rétabli :</translation>
    </message>
    <message>
        <source>Put back %1 on %2.</source>
        <translation>%1 remise à la %2.</translation>
    </message>
    <message>
        <source>Nothing to undo.</source>
        <translation>Rien à annuler.</translation>
    </message>
    <message>
        <source>Nothing to redo.</source>
        <translation>Rien à rétablir.</translation>
    </message>
    <message>
        <source>The last tile to place is in hand.</source>
        <translation>La dernière pièce à placer est en main.</translation>
    </message>
    <message>
        <source>Wrapped to the top of the board.</source>
        <translation>Reprise en haut du plateau.</translation>
    </message>
    <message>
        <source>Hint: the %1 on %2 belongs on %3.</source>
        <extracomment>%1 a tile (&quot;tile with pipes right and down&quot;), %2 and %3 cells (&quot;row 2, column 15&quot;).</extracomment>
        <translation>Indice : la %1 qui est à la %2 va à la %3.</translation>
    </message>
    <message>
        <source>Hint: the play area is full and the %1 on %2 is not where it was built: take it out, for instance to %3.</source>
        <extracomment>%1 a tile, %2 its cell, %3 a free cell outside the play area.</extracomment>
        <translation>Indice : la zone de jeu est pleine et la %1 qui est à la %2 n’est pas à sa place d’origine : sortez-la, par exemple à la %3.</translation>
    </message>
    <message>
        <source>Hint: the carried %1 belongs on %2.</source>
        <extracomment>%1 the tile in hand (&quot;tile with pipe up&quot;), %2 a cell.</extracomment>
        <translation>Indice : la %1 en main va à la %2.</translation>
    </message>
    <message>
        <source>Hint: the carried %1 belongs on none of the empty slots: put it down outside the play area, for instance on %2.</source>
        <extracomment>%1 the tile in hand, %2 a free cell outside the play area.</extracomment>
        <translation>Indice : la %1 en main ne va sur aucun des emplacements libres : posez-la hors de la zone de jeu, par exemple à la %2.</translation>
    </message>
    <message>
        <source>Nothing to hint: the game is finished. Press Enter or double-click for a new game.</source>
        <translation>Aucun indice : la partie est terminée. Appuyez sur Entrée ou double-cliquez pour une nouvelle partie.</translation>
    </message>
    <message>
        <source>No hint: these tiles cannot make the layout that was built.</source>
        <translation>Aucun indice : ces pièces ne peuvent pas former la disposition d’origine.</translation>
    </message>
    <message>
        <source>Check: all placed pipes meet.</source>
        <translation>Vérification : tous les tuyaux posés se rejoignent.</translation>
    </message>
    <message>
        <source>Check: 1 pipe end meets nothing, on %1.</source>
        <extracomment>%1 the cell of the tile (&quot;row 7, column 7&quot;).</extracomment>
        <translation>Vérification : 1 bout de tuyau ne rejoint rien, à la %1.</translation>
    </message>
    <message numerus="yes">
        <source>Check: %n pipe ends meet nothing, on %1.</source>
        <extracomment>%n pipe ends, %1 the cells of their tiles (&quot;row 7, column 7; row 8, column 9&quot;).</extracomment>
        <translation>
            <numerusform>Vérification : %n bout de tuyau ne rejoint rien, à la %1.</numerusform>
            <numerusform>Vérification : %n bouts de tuyau ne rejoignent rien, à la %1.</numerusform>
        </translation>
    </message>
    <message>
        <source>Nothing to solve: the tiles lie as they were built.</source>
        <translation>Rien à résoudre : les pièces sont placées comme à l’origine.</translation>
    </message>
    <message>
        <source>Solved: every tile lies where it was built.</source>
        <translation>Résolu : chaque pièce est à sa place d’origine.</translation>
    </message>
    <message numerus="yes">
        <source>%n second(s)</source>
        <translation>
            <numerusform>%n seconde</numerusform>
            <numerusform>%n secondes</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minute(s)</source>
        <translation>
            <numerusform>%n minute</numerusform>
            <numerusform>%n minutes</numerusform>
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
            <numerusform>%n heure</numerusform>
            <numerusform>%n heures</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Time %1, %n move(s).</source>
        <translation>
            <numerusform>Temps %1, %n coup.</numerusform>
            <numerusform>Temps %1, %n coups.</numerusform>
        </translation>
    </message>
    <message>
        <source>Check: no tile lies in the play area yet.</source>
        <translation>Vérification : aucune pièce n’est encore posée dans la zone de jeu.</translation>
    </message>
    <message numerus="yes">
        <source>the solve; %n tile(s) back where they were.</source>
        <extracomment>Ctrl+Z took the solve back: that many tiles went back where they were before it.</extracomment>
        <translation>
            <numerusform>la résolution ; %n pièce est revenue là où elle était.</numerusform>
            <numerusform>la résolution ; %n pièces sont revenues là où elles étaient.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>the solve; %n tile(s) laid where they were built.</source>
        <extracomment>Ctrl+Y did the solve again: that many tiles laid where they were built.</extracomment>
        <translation>
            <numerusform>la résolution ; %n pièce est reposée à sa place d’origine.</numerusform>
            <numerusform>la résolution ; %n pièces sont reposées à leur place d’origine.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>A pipe puzzle: drag the scattered tiles back into the play area until every pipe end meets another.
The game is saved in Flumox.dat in the current folder when the window closes.</source>
        <translation>Un casse-tête de tuyaux : ramenez les pièces dispersées dans la zone de jeu jusqu’à ce que chaque bout de tuyau en rejoigne un autre.
La partie est enregistrée dans Flumox.dat, dans le dossier courant, à la fermeture de la fenêtre.</translation>
    </message>
    <message>
        <source>Shows this help and exits.</source>
        <translation>Affiche cette aide et quitte.</translation>
    </message>
    <message>
        <source>Shows the version and exits.</source>
        <translation>Affiche la version et quitte.</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <translation>Argument inattendu « %1 ».</translation>
    </message>
    <message>
        <source>Try &apos;%1 --help&apos; for more information.</source>
        <translation>Essayez « %1 --help » pour plus d’informations.</translation>
    </message>
    <message>
        <source>cannot open a display: set DISPLAY or WAYLAND_DISPLAY</source>
        <translation>impossible d’ouvrir un affichage : définissez DISPLAY ou WAYLAND_DISPLAY</translation>
    </message>
    <message>
        <source>%1: cannot open a display: nothing answers at %2</source>
        <extracomment>%1 is the program&apos;s name, %2 the displays tried, as &quot;DISPLAY=:99, WAYLAND_DISPLAY=wayland-1&quot;.</extracomment>
        <translation>%1 : impossible d’ouvrir un affichage : rien ne répond à %2</translation>
    </message>
</context>
<context>
    <name>ControlPanel</name>
    <message>
        <source>A: chrome pipes on riveted plates</source>
        <translation>A : tuyaux chromés sur plaques rivetées</translation>
    </message>
    <message>
        <source>B: raised gold bars on bevelled gold blocks</source>
        <translation>B : barres dorées en relief sur blocs d’or biseautés</translation>
    </message>
    <message>
        <source>C: black rods on red-brown wood panels</source>
        <translation>C : tiges noires sur panneaux de bois brun-rouge</translation>
    </message>
    <message>
        <source>D: a red wire in grooves of light-grey tiles</source>
        <translation>D : un fil rouge dans les rainures de carreaux gris clair</translation>
    </message>
    <message>
        <source>E: yellow bars on green blocks</source>
        <translation>E : barres jaunes sur blocs verts</translation>
    </message>
    <message>
        <source>F: engraved channels in embossed grey panels</source>
        <translation>F : canaux gravés dans des panneaux gris en relief</translation>
    </message>
    <message>
        <source>G: raised cyan lines on flat teal</source>
        <translation>G : lignes cyan en relief sur fond bleu canard</translation>
    </message>
    <message>
        <source>H: carved paths in green marble</source>
        <translation>H : chemins sculptés dans du marbre vert</translation>
    </message>
    <message>
        <source>I: carved grooves in terracotta wood</source>
        <translation>I : rainures sculptées dans du bois terre cuite</translation>
    </message>
    <message>
        <source>J: engraved outlines on brushed brass</source>
        <translation>J : contours gravés sur laiton brossé</translation>
    </message>
    <message>
        <source>Type</source>
        <extracomment>The style list&apos;s name for screen readers.</extracomment>
        <translation>Type</translation>
    </message>
    <message>
        <source>Tile style: the look of the tiles, A to J.</source>
        <translation>Type de pièces : leur apparence, de A à J.</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Largeur</translation>
    </message>
    <message>
        <source>Play area width in cells, 2 to 8. A change deals a new game.</source>
        <translation>Largeur de la zone de jeu en cases, de 2 à 8. Un changement lance une nouvelle partie.</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Hauteur</translation>
    </message>
    <message>
        <source>Play area height in cells, 2 to 8. A change deals a new game.</source>
        <translation>Hauteur de la zone de jeu en cases, de 2 à 8. Un changement lance une nouvelle partie.</translation>
    </message>
    <message>
        <source>Start</source>
        <extracomment>The button that deals a new game, for screen readers.</extracomment>
        <translation>Jouer</translation>
    </message>
    <message>
        <source>Deals a new game.</source>
        <translation>Lance une nouvelle partie.</translation>
    </message>
    <message>
        <source>End</source>
        <extracomment>The button that closes the window, for screen readers.</extracomment>
        <translation>Fin</translation>
    </message>
    <message>
        <source>Saves the game and closes the window.</source>
        <translation>Enregistre la partie et ferme la fenêtre.</translation>
    </message>
    <message>
        <source>The look of the tiles</source>
        <translation>L’apparence des pièces</translation>
    </message>
    <message>
        <source>Width of the play area; a change deals a new game</source>
        <translation>Largeur de la zone de jeu ; un changement lance une nouvelle partie</translation>
    </message>
    <message>
        <source>Height of the play area; a change deals a new game</source>
        <translation>Hauteur de la zone de jeu ; un changement lance une nouvelle partie</translation>
    </message>
    <message>
        <source>&amp;Type</source>
        <translation>&amp;Type</translation>
    </message>
    <message>
        <source>&amp;Width</source>
        <translation>&amp;Largeur</translation>
    </message>
    <message>
        <source>&amp;Height</source>
        <translation>&amp;Hauteur</translation>
    </message>
    <message>
        <source>&amp;START</source>
        <translation>&amp;JOUER</translation>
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
        <translation>&amp;Indice</translation>
    </message>
    <message>
        <source>&amp;Check</source>
        <translation>&amp;Vérifier</translation>
    </message>
    <message>
        <source>&amp;Solve</source>
        <translation>Ré&amp;soudre</translation>
    </message>
</context>
<context>
    <name>HelpWindow</name>
    <message>
        <source>&lt;h3&gt;How to play&lt;/h3&gt;&lt;p&gt;A new game builds a network of pipes in the play area in the middle of the board, then scatters its tiles around it. Put every tile back into the play area so that every pipe end meets another and no pipe leads out of the area. Tiles without any pipe need not be placed.&lt;/p&gt;&lt;p&gt;&lt;b&gt;Perfect!!&lt;/b&gt; — you found the layout that was built. &lt;b&gt;CLEAR!!&lt;/b&gt; — another layout in which every pipe fits. Pick up any tile to play on, or double-click the board for a new game.&lt;/p&gt;&lt;p&gt;&lt;b&gt;Mouse:&lt;/b&gt; press any button on a tile, move, and release over an empty slot of the play area or a free cell outside it. A release on a tile or off the board keeps the tile in your hand. Drag the window&apos;s border to make the board larger or smaller.&lt;/p&gt;&lt;p&gt;&lt;b&gt;Type&lt;/b&gt; chooses the look of the tiles; &lt;b&gt;Width&lt;/b&gt; and &lt;b&gt;Height&lt;/b&gt; the size of the play area, and a change deals a new game.&lt;/p&gt;</source>
        <translation>&lt;h3&gt;Comment jouer&lt;/h3&gt;&lt;p&gt;Une nouvelle partie construit un réseau de tuyaux dans la zone de jeu, au centre du plateau, puis disperse ses pièces autour. Remettez chaque pièce dans la zone de jeu de sorte que chaque bout de tuyau en rejoigne un autre et qu’aucun tuyau ne sorte de la zone. Les pièces sans tuyau n’ont pas besoin d’être placées.&lt;/p&gt;&lt;p&gt;&lt;b&gt;Perfect!!&lt;/b&gt; — vous avez retrouvé la disposition d’origine. &lt;b&gt;CLEAR!!&lt;/b&gt; — une autre disposition où tous les tuyaux se rejoignent. Prenez n’importe quelle pièce pour continuer, ou double-cliquez sur le plateau pour une nouvelle partie.&lt;/p&gt;&lt;p&gt;&lt;b&gt;Souris :&lt;/b&gt; appuyez sur n’importe quel bouton sur une pièce, déplacez-la et relâchez au-dessus d’un emplacement libre de la zone de jeu ou d’une case libre en dehors. Relâchée sur une pièce ou hors du plateau, la pièce reste en main. Faites glisser le bord de la fenêtre pour agrandir ou réduire le plateau.&lt;/p&gt;&lt;p&gt;&lt;b&gt;Type&lt;/b&gt; choisit l’apparence des pièces, &lt;b&gt;Largeur&lt;/b&gt; et &lt;b&gt;Hauteur&lt;/b&gt; la taille de la zone de jeu ; un changement lance une nouvelle partie.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>How to play</source>
        <translation>Comment jouer</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;%1&lt;/b&gt;: %2.&lt;/p&gt;</source>
        <extracomment>One line of the help: a key (in bold) and what it does.</extracomment>
        <translation>&lt;p&gt;&lt;b&gt;%1&lt;/b&gt; : %2.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;With a screen reader:&lt;/b&gt; the board speaks each cell the cursor comes to, whether it is in the play area and, while you carry a tile, which of its pipe ends would meet a pipe there (&quot;open&quot;: the slot beside that end is still empty). Every step is spoken as it happens.&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;Avec un lecteur d’écran :&lt;/b&gt; le plateau énonce chaque case où arrive le curseur, si elle est dans la zone de jeu et, quand vous portez une pièce, lesquels de ses bouts de tuyau y rejoindraient un tuyau (« ouvert » : l’emplacement voisin de ce bout est encore vide). Chaque action est annoncée au moment où elle se produit.&lt;/p&gt;</translation>
    </message>
</context>
<context>
    <name>KeyName</name>
    <message>
        <source>Space</source>
        <extracomment>The space bar&apos;s name, as the help lists it (&quot;Space: picks up the tile&quot;).</extracomment>
        <translation>Espace</translation>
    </message>
    <message>
        <source>Menu</source>
        <extracomment>The Menu key&apos;s name (the key beside the right Ctrl), as the help lists it.</extracomment>
        <translation>Menu</translation>
    </message>
</context>
<context>
    <name>KeyTable</name>
    <message>
        <source>moves through the lists, START, END and the board</source>
        <translation>passe des listes aux boutons JOUER et FIN, puis au plateau</translation>
    </message>
    <message>
        <source>Arrow keys, Home, End</source>
        <translation>Flèches, Début, Fin</translation>
    </message>
    <message>
        <source>move the board&apos;s cursor (while the board has the focus)</source>
        <translation>déplacent le curseur du plateau (quand le plateau a le focus)</translation>
    </message>
    <message>
        <source>picks up the tile under the cursor; again, puts the carried tile down</source>
        <translation>prend la pièce sous le curseur ; une seconde fois, pose la pièce en main</translation>
    </message>
    <message>
        <source>jumps to the next tile outside the play area</source>
        <translation>va à la prochaine pièce hors de la zone de jeu</translation>
    </message>
    <message>
        <source>jumps to the next empty slot of the play area</source>
        <translation>va au prochain emplacement libre de la zone de jeu</translation>
    </message>
    <message>
        <source>reads the four cells around the cursor</source>
        <translation>lit les quatre cases autour du curseur</translation>
    </message>
    <message>
        <source>takes back the last move or new game</source>
        <translation>annule le dernier coup ou la dernière nouvelle partie</translation>
    </message>
    <message>
        <source>does it again</source>
        <translation>le rétablit</translation>
    </message>
    <message>
        <source>Enter</source>
        <extracomment>The key labelled Enter or Return, as the keyboards of the language name it.</extracomment>
        <translation>Entrée</translation>
    </message>
    <message>
        <source>deals a new game (START)</source>
        <extracomment>START is the button&apos;s caption.</extracomment>
        <translation>lance une nouvelle partie (bouton JOUER)</translation>
    </message>
    <message>
        <source>saves the game and closes the window (END)</source>
        <translation>enregistre la partie et ferme la fenêtre (bouton FIN)</translation>
    </message>
    <message>
        <source>go to the style, width and height lists</source>
        <translation>vont aux listes Type, Largeur et Hauteur</translation>
    </message>
    <message>
        <source>shows this window</source>
        <translation>affiche cette fenêtre</translation>
    </message>
    <message>
        <source>gives a hint: marks a tile and where it belongs, says both and takes the cursor to the tile; again, with the tile in hand, to where it belongs</source>
        <translation>donne un indice : marque une pièce et sa place, les annonce et amène le curseur sur la pièce ; à nouveau, la pièce en main, sur sa place</translation>
    </message>
    <message>
        <source>checks the placed tiles: marks each with a pipe end that meets nothing, says how many, and never which layout was built</source>
        <translation>vérifie les pièces posées : marque chacune dont un bout de tuyau ne rejoint rien, dit combien, sans jamais révéler la disposition d’origine</translation>
    </message>
    <message>
        <source>gives a hint, wherever the focus is</source>
        <translation>donne un indice, où que soit le focus</translation>
    </message>
    <message>
        <source>checks the placed tiles, wherever the focus is</source>
        <translation>vérifie les pièces posées, où que soit le focus</translation>
    </message>
    <message>
        <source>solves: lays every tile where it was built, as one step that Ctrl+Z takes back</source>
        <translation>résout : pose chaque pièce à sa place d’origine, en une seule étape que Ctrl+Z annule</translation>
    </message>
    <message>
        <source>repeats the status: the result or the tiles left, the time and moves, the tile carried, the cursor&apos;s cell</source>
        <translation>répète l’état : le résultat ou les pièces restantes, le temps et les coups, la pièce en main, la case du curseur</translation>
    </message>
    <message>
        <source>shows your records: games, results, best times and fewest moves for each size</source>
        <translation>affiche vos records : parties, résultats, meilleurs temps et moins de coups pour chaque taille</translation>
    </message>
    <message>
        <source>opens the menu of Hint, Check, Solve and Records; so does a right-click outside the board</source>
        <translation>ouvre le menu Indice, Vérifier, Résoudre et Records ; un clic droit hors du plateau l’ouvre aussi</translation>
    </message>
</context>
<context>
    <name>SaveFailureDialog</name>
    <message>
        <source>Game Not Saved</source>
        <translation>Partie non enregistrée</translation>
    </message>
    <message>
        <source>The game could not be saved.</source>
        <translation>La partie n’a pas pu être enregistrée.</translation>
    </message>
    <message>
        <source>File: %1
Reason: %2</source>
        <translation>Fichier : %1
Raison : %2</translation>
    </message>
    <message>
        <source>Try Again</source>
        <translation>Réessayer</translation>
    </message>
    <message>
        <source>Close Without Saving</source>
        <translation>Fermer sans enregistrer</translation>
    </message>
</context>
<context>
    <name>SingleInstance</name>
    <message>
        <source>FLUMOX is already running in this folder (process %1) and does not respond.</source>
        <translation>FLUMOX est déjà lancé dans ce dossier (processus %1) et ne répond pas.</translation>
    </message>
    <message>
        <source>FLUMOX is already running in this folder and does not respond.</source>
        <translation>FLUMOX est déjà lancé dans ce dossier et ne répond pas.</translation>
    </message>
    <message>
        <source>FLUMOX Is Already Running</source>
        <translation>FLUMOX est déjà lancé</translation>
    </message>
</context>
<context>
    <name>flumox::BoardAnnouncer</name>
    <message>
        <source>Drag the tiles into the play area in the middle until every pipe end meets another.</source>
        <translation>Faites glisser les pièces dans la zone de jeu au centre jusqu’à ce que chaque bout de tuyau en rejoigne un autre.</translation>
    </message>
</context>
<context>
    <name>flumox::BoardWidget</name>
    <message>
        <source>Board</source>
        <translation>Plateau</translation>
    </message>
</context>
<context>
    <name>flumox::Form1</name>
    <message>
        <source>Type %1.</source>
        <translation>Type %1.</translation>
    </message>
    <message>
        <source>%1: %2.</source>
        <extracomment>A size list&apos;s name and the entry just chosen, said before the new game it deals: &quot;Height: 4.&quot;</extracomment>
        <translation>%1 : %2.</translation>
    </message>
    <message>
        <source>%1 list open: %2.</source>
        <extracomment>An open drop-down list and its entry chosen: &quot;Width list open: 4.&quot;</extracomment>
        <translation>Liste %1 ouverte : %2.</translation>
    </message>
    <message>
        <source>Top of the list.</source>
        <translation>Début de la liste.</translation>
    </message>
    <message>
        <source>End of the list.</source>
        <translation>Fin de la liste.</translation>
    </message>
</context>
<context>
    <name>flumox::RecordsKeeper</name>
    <message>
        <source>&amp;Records…</source>
        <translation>&amp;Records…</translation>
    </message>
</context>
<context>
    <name>flumox::RecordsWindow</name>
    <message>
        <source>Dealt</source>
        <translation>Parties</translation>
    </message>
    <message>
        <source>Finished</source>
        <translation>Terminées</translation>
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
        <translation>Meilleur temps</translation>
    </message>
    <message>
        <source>Fewest moves</source>
        <translation>Moins de coups</translation>
    </message>
    <message>
        <source>Finished with help</source>
        <translation>Terminées avec aide</translation>
    </message>
    <message>
        <source>Perfect!! with help</source>
        <translation>Perfect!! avec aide</translation>
    </message>
    <message>
        <source>CLEAR!! with help</source>
        <translation>CLEAR!! avec aide</translation>
    </message>
    <message>
        <source>Best time with help</source>
        <translation>Meilleur temps avec aide</translation>
    </message>
    <message>
        <source>Fewest moves with help</source>
        <translation>Moins de coups avec aide</translation>
    </message>
    <message>
        <source>none</source>
        <extracomment>An empty place in the records: no such game yet.</extracomment>
        <translation>aucun</translation>
    </message>
    <message>
        <source>The records could not be read (%1): they are kept aside and a fresh file is started at the next save.</source>
        <translation>Les records n’ont pas pu être lus (%1) : ils sont mis de côté et un nouveau fichier est commencé à la prochaine sauvegarde.</translation>
    </message>
    <message>
        <source>The records cannot be read or written: %1.</source>
        <translation>Les records ne peuvent être ni lus ni écrits : %1.</translation>
    </message>
    <message>
        <source>Records</source>
        <extracomment>One word for the records everywhere (title, menu, buttons, errors): see translations/glossary-&lt;language&gt;.md.</extracomment>
        <translation>Records</translation>
    </message>
    <message>
        <source>Records for each play area</source>
        <translation>Records pour chaque zone de jeu</translation>
    </message>
    <message>
        <source>C&amp;lear Records…</source>
        <translation>&amp;Effacer les records…</translation>
    </message>
    <message>
        <source>This game, play area %1 by %2, finished: %3</source>
        <translation>Cette partie, zone de jeu de %1 sur %2, terminée : %3</translation>
    </message>
    <message>
        <source>This game, play area %1 by %2, so far: %3</source>
        <translation>Cette partie, zone de jeu de %1 sur %2, jusqu’ici : %3</translation>
    </message>
    <message>
        <source>Kept in %1.</source>
        <translation>Conservés dans %1.</translation>
    </message>
    <message>
        <source>Play area</source>
        <translation>Zone de jeu</translation>
    </message>
    <message>
        <source>%1 × %2</source>
        <extracomment>A play area&apos;s size as the records show it: width × height.</extracomment>
        <translation>%1 × %2</translation>
    </message>
    <message>
        <source>%1 by %2</source>
        <extracomment>A play area&apos;s size as a screen reader says it.</extracomment>
        <translation>%1 sur %2</translation>
    </message>
    <message>
        <source>No games yet</source>
        <translation>Aucune partie pour l’instant</translation>
    </message>
    <message>
        <source>Clear Records</source>
        <translation>Effacer les records</translation>
    </message>
    <message>
        <source>Clear all your records? The counts, best times and fewest moves of every play area are lost; this cannot be undone.</source>
        <translation>Effacer tous vos records ? Pour chaque zone de jeu, le nombre de parties, le meilleur temps et le moins de coups seront perdus ; cela ne peut pas être annulé.</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Effacer</translation>
    </message>
    <message>
        <source>Keep</source>
        <translation>Garder</translation>
    </message>
    <message>
        <source>Records Not Cleared</source>
        <translation>Records non effacés</translation>
    </message>
    <message>
        <source>The records could not be cleared: %1.</source>
        <translation>Les records n’ont pas pu être effacés : %1.</translation>
    </message>
    <message>
        <source>Without help</source>
        <extracomment>Help is a hint, a check or the solve, not the help window: see translations/glossary-&lt;language&gt;.md.</extracomment>
        <translation>Sans aide</translation>
    </message>
    <message>
        <source>With help</source>
        <translation>Avec aide</translation>
    </message>
    <message>
        <source>Records cleared.</source>
        <translation>Records effacés.</translation>
    </message>
</context>
</TS>
