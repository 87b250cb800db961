<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP">
<context>
    <name>Board</name>
    <message>
        <source>tile without pipes</source>
        <translation>パイプのないタイル</translation>
    </message>
    <message>
        <source>tile with pipe right</source>
        <translation>右にパイプのあるタイル</translation>
    </message>
    <message>
        <source>tile with pipe down</source>
        <translation>下にパイプのあるタイル</translation>
    </message>
    <message>
        <source>tile with pipes right and down</source>
        <translation>右と下にパイプのあるタイル</translation>
    </message>
    <message>
        <source>tile with pipe left</source>
        <translation>左にパイプのあるタイル</translation>
    </message>
    <message>
        <source>tile with pipes right and left</source>
        <translation>右と左にパイプのあるタイル</translation>
    </message>
    <message>
        <source>tile with pipes down and left</source>
        <translation>下と左にパイプのあるタイル</translation>
    </message>
    <message>
        <source>tile with pipes right, down and left</source>
        <translation>右と下と左にパイプのあるタイル</translation>
    </message>
    <message>
        <source>tile with pipe up</source>
        <translation>上にパイプのあるタイル</translation>
    </message>
    <message>
        <source>tile with pipes right and up</source>
        <translation>右と上にパイプのあるタイル</translation>
    </message>
    <message>
        <source>tile with pipes down and up</source>
        <translation>下と上にパイプのあるタイル</translation>
    </message>
    <message>
        <source>tile with pipes right, down and up</source>
        <translation>右と下と上にパイプのあるタイル</translation>
    </message>
    <message>
        <source>tile with pipes left and up</source>
        <translation>左と上にパイプのあるタイル</translation>
    </message>
    <message>
        <source>tile with pipes right, left and up</source>
        <translation>右と左と上にパイプのあるタイル</translation>
    </message>
    <message>
        <source>tile with pipes down, left and up</source>
        <translation>下と左と上にパイプのあるタイル</translation>
    </message>
    <message>
        <source>tile with pipes right, down, left and up</source>
        <translation>上下左右にパイプのあるタイル</translation>
    </message>
    <message>
        <source>row %1, column %2</source>
        <extracomment>A cell of the board, counted from 1 at the top-left corner. How a cell is named, and how that name is set into the sentences around it: see translations/glossary-&lt;language&gt;.md.</extracomment>
        <translation>%1行%2列</translation>
    </message>
    <message>
        <source>Cannot drop here: off the board.</source>
        <translation>ここには置けません：盤の外です。</translation>
    </message>
    <message>
        <source>Cannot drop here: %1 lies on %2.</source>
        <translation>ここには置けません：%2に%1があります。</translation>
    </message>
    <message>
        <source>One tile in hand.</source>
        <translation>タイルを1枚持っています。</translation>
    </message>
    <message>
        <source>in the play area</source>
        <translation>配置エリアの中</translation>
    </message>
    <message>
        <source>outside the play area</source>
        <translation>配置エリアの外</translation>
    </message>
    <message>
        <source>right</source>
        <comment>the side of a pipe end</comment>
        <translation>右</translation>
    </message>
    <message>
        <source>down</source>
        <comment>the side of a pipe end</comment>
        <translation>下</translation>
    </message>
    <message>
        <source>left</source>
        <comment>the side of a pipe end</comment>
        <translation>左</translation>
    </message>
    <message>
        <source>up</source>
        <comment>the side of a pipe end</comment>
        <translation>上</translation>
    </message>
    <message>
        <source>right</source>
        <comment>where a neighbouring cell lies</comment>
        <translation>右</translation>
    </message>
    <message>
        <source>below</source>
        <comment>where a neighbouring cell lies</comment>
        <translation>下</translation>
    </message>
    <message>
        <source>left</source>
        <comment>where a neighbouring cell lies</comment>
        <translation>左</translation>
    </message>
    <message>
        <source>above</source>
        <comment>where a neighbouring cell lies</comment>
        <translation>上</translation>
    </message>
    <message>
        <source>%1 meets a pipe</source>
        <translation>%1はパイプにつながります</translation>
    </message>
    <message>
        <source>%1 does not meet: no pipe there</source>
        <translation>%1はつながりません：そこにパイプがありません</translation>
    </message>
    <message>
        <source>%1 open</source>
        <translation>%1は空き</translation>
    </message>
    <message>
        <source>%1 does not meet: leads out of the play area</source>
        <translation>%1はつながりません：配置エリアの外に出ます</translation>
    </message>
    <message>
        <source>Every tile is in, but 1 join does not meet.</source>
        <translation>すべてのタイルを置きましたが、1か所がつながっていません。</translation>
    </message>
    <message>
        <source>Every tile is in, but %1 joins do not meet.</source>
        <translation>すべてのタイルを置きましたが、%1か所がつながっていません。</translation>
    </message>
    <message>
        <source>empty slot</source>
        <translation>空きマス</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>空</translation>
    </message>
    <message>
        <source>off the board</source>
        <translation>盤の外</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>%1 is a cell (&quot;row 3, column 4&quot;), %2 what lies there (&quot;empty slot&quot;).</extracomment>
        <translation>%1：%2</translation>
    </message>
    <message>
        <source>Carrying %1.</source>
        <translation>%1を持っています。</translation>
    </message>
    <message>
        <source>1 tile left outside the play area.</source>
        <translation>配置エリアの外に残りのタイルが1枚あります。</translation>
    </message>
    <message>
        <source>%1 tiles left outside the play area.</source>
        <translation>配置エリアの外に残りのタイルが%1枚あります。</translation>
    </message>
    <message>
        <source>%1, %2.</source>
        <extracomment>%1 is a cell and what lies there (&quot;row 3, column 4: empty slot&quot;), %2 &quot;in the play area&quot; or &quot;outside the play area&quot;.</extracomment>
        <translation>%1、%2。</translation>
    </message>
    <message>
        <source>a pipe from %1 is not met</source>
        <translation>%1からのパイプがつながりません</translation>
    </message>
    <message>
        <source>The carried tile has no pipes.</source>
        <translation>持っているタイルにはパイプがありません。</translation>
    </message>
    <message>
        <source>The carried tile here: %1.</source>
        <translation>持っているタイルをここに置くと：%1。</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <extracomment>%1 is a direction (&quot;above&quot;), %2 what lies there (&quot;empty slot&quot;).</extracomment>
        <translation>%1：%2</translation>
    </message>
    <message>
        <source>Around %1: %2.</source>
        <translation>%1の周り：%2。</translation>
    </message>
    <message>
        <source>Cursor on %1</source>
        <translation>カーソル位置：%1</translation>
    </message>
    <message>
        <source>Edge of the board.</source>
        <translation>盤の端です。</translation>
    </message>
    <message>
        <source>No tile left outside the play area.</source>
        <translation>配置エリアの外にタイルは残っていません。</translation>
    </message>
    <message>
        <source>No empty slot in the play area.</source>
        <translation>配置エリアに空きマスはありません。</translation>
    </message>
    <message>
        <source>Nothing to pick up: %1.</source>
        <translation>拾えるものはありません：%1。</translation>
    </message>
    <message>
        <source>Result taken off.</source>
        <translation>結果を取り消しました。</translation>
    </message>
    <message>
        <source>Picked up %1 from %2.</source>
        <translation>%2から%1を拾いました。</translation>
    </message>
    <message>
        <source>Put down %1 on %2.</source>
        <translation>%1を%2に置きました。</translation>
    </message>
    <message>
        <source>CLEAR!! Every pipe fits. Press Enter or double-click for a new game.</source>
        <translation>CLEAR!! すべてのパイプがつながりました。新しいゲームはEnterキーかダブルクリックで。</translation>
    </message>
    <message>
        <source>Perfect!! The tiles lie as they were built. Press Enter or double-click for a new game.</source>
        <translation>Perfect!! タイルが元どおりに並びました。新しいゲームはEnterキーかダブルクリックで。</translation>
    </message>
    <message>
        <source>New game: play area %1 by %2.</source>
        <translation>新しいゲーム：配置エリア %1×%2。</translation>
    </message>
    <message>
        <source>a game with play area %1 by %2.</source>
        <translation>配置エリア %1×%2 のゲーム。</translation>
    </message>
    <message>
        <source>%1 moved from %2 to %3.</source>
        <translation>%1を%2から%3へ移動。</translation>
    </message>
    <message>
        <source>Undone:</source>
        <translation>元に戻しました：</translation>
    </message>
    <message>
        <source>Redone:</source>
        <translation>やり直しました：</translation>
    </message>
    <message>
        <source>Put back %1 on %2.</source>
        <translation>%1を%2に戻しました。</translation>
    </message>
    <message>
        <source>Nothing to undo.</source>
        <translation>元に戻せる操作はありません。</translation>
    </message>
    <message>
        <source>Nothing to redo.</source>
        <translation>やり直せる操作はありません。</translation>
    </message>
    <message>
        <source>The last tile to place is in hand.</source>
        <translation>置くべき最後のタイルを持っています。</translation>
    </message>
    <message>
        <source>Wrapped to the top of the board.</source>
        <translation>盤の先頭に戻りました。</translation>
    </message>
    <message>
        <source>Hint: the %1 on %2 belongs on %3.</source>
        <extracomment>%1 a tile (&quot;tile with pipes right and down&quot;), %2 and %3 cells (&quot;row 2, column 15&quot;).</extracomment>
        <translation>ヒント：%2の%1は%3に置きます。</translation>
    </message>
    <message>
        <source>Hint: the play area is full and the %1 on %2 is not where it was built: take it out, for instance to %3.</source>
        <extracomment>%1 a tile, %2 its cell, %3 a free cell outside the play area.</extracomment>
        <translation>ヒント：配置エリアが埋まっていますが、%2の%1は元の位置ではありません。外に出してください（たとえば%3へ）。</translation>
    </message>
    <message>
        <source>Hint: the carried %1 belongs on %2.</source>
        <extracomment>%1 the tile in hand (&quot;tile with pipe up&quot;), %2 a cell.</extracomment>
        <translation>ヒント：持っている%1は%2に置きます。</translation>
    </message>
    <message>
        <source>Hint: the carried %1 belongs on none of the empty slots: put it down outside the play area, for instance on %2.</source>
        <extracomment>%1 the tile in hand, %2 a free cell outside the play area.</extracomment>
        <translation>ヒント：持っている%1はどの空きマスにも入りません。配置エリアの外に置いてください（たとえば%2）。</translation>
    </message>
    <message>
        <source>Nothing to hint: the game is finished. Press Enter or double-click for a new game.</source>
        <translation>ヒントはありません：ゲームは終わっています。新しいゲームはEnterキーかダブルクリックで。</translation>
    </message>
    <message>
        <source>No hint: these tiles cannot make the layout that was built.</source>
        <translation>ヒントはありません：これらのタイルでは元の配置を作れません。</translation>
    </message>
    <message>
        <source>Check: all placed pipes meet.</source>
        <translation>チェック：置いたパイプはすべてつながっています。</translation>
    </message>
    <message>
        <source>Check: 1 pipe end meets nothing, on %1.</source>
        <extracomment>%1 the cell of the tile (&quot;row 7, column 7&quot;).</extracomment>
        <translation>チェック：1か所のパイプの端がどこにもつながっていません（%1）。</translation>
    </message>
    <message numerus="yes">
        <source>Check: %n pipe ends meet nothing, on %1.</source>
        <extracomment>%n pipe ends, %1 the cells of their tiles (&quot;row 7, column 7; row 8, column 9&quot;).</extracomment>
        <translation>
            <numerusform>チェック：%nか所のパイプの端がどこにもつながっていません（%1）。</numerusform>
        </translation>
    </message>
    <message>
        <source>Nothing to solve: the tiles lie as they were built.</source>
        <translation>解く必要はありません：タイルは元どおりに並んでいます。</translation>
    </message>
    <message>
        <source>Solved: every tile lies where it was built.</source>
        <translation>解きました：すべてのタイルが元の位置にあります。</translation>
    </message>
    <message numerus="yes">
        <source>%n second(s)</source>
        <translation>
            <numerusform>%n秒</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minute(s)</source>
        <translation>
            <numerusform>%n分</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 %2</source>
        <comment>minutes, seconds</comment>
        <extracomment>A time: &quot;1 minute 5 seconds&quot;.</extracomment>
        <translation>%1%2</translation>
    </message>
    <message>
        <source>%1 %2 %3</source>
        <comment>hours, minutes, seconds</comment>
        <extracomment>A time: &quot;2 hours 0 minutes 3 seconds&quot;.</extracomment>
        <translation>%1%2%3</translation>
    </message>
    <message numerus="yes">
        <source>%n hour(s)</source>
        <translation>
            <numerusform>%n時間</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Time %1, %n move(s).</source>
        <translation>
            <numerusform>時間 %1、%n手。</numerusform>
        </translation>
    </message>
    <message>
        <source>Check: no tile lies in the play area yet.</source>
        <translation>チェック：配置エリアにはまだタイルがありません。</translation>
    </message>
    <message numerus="yes">
        <source>the solve; %n tile(s) back where they were.</source>
        <extracomment>Ctrl+Z took the solve back: that many tiles went back where they were before it.</extracomment>
        <translation>
            <numerusform>「解く」。%n枚のタイルが解く前の位置に戻りました。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>the solve; %n tile(s) laid where they were built.</source>
        <extracomment>Ctrl+Y did the solve again: that many tiles laid where they were built.</extracomment>
        <translation>
            <numerusform>「解く」。%n枚のタイルを元の位置に置きました。</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>A pipe puzzle: drag the scattered tiles back into the play area until every pipe end meets another.
The game is saved in Flumox.dat in the current folder when the window closes.</source>
        <translation>パイプパズル：散らばったタイルを配置エリアに戻し、すべてのパイプの端をつなげましょう。
ウィンドウを閉じると、ゲームは現在のフォルダーの Flumox.dat に保存されます。</translation>
    </message>
    <message>
        <source>Shows this help and exits.</source>
        <translation>このヘルプを表示して終了します。</translation>
    </message>
    <message>
        <source>Shows the version and exits.</source>
        <translation>バージョンを表示して終了します。</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <translation>予期しない引数「%1」です。</translation>
    </message>
    <message>
        <source>Try &apos;%1 --help&apos; for more information.</source>
        <translation>詳しくは「%1 --help」を実行してください。</translation>
    </message>
    <message>
        <source>cannot open a display: set DISPLAY or WAYLAND_DISPLAY</source>
        <translation>ディスプレイを開けません：DISPLAY か WAYLAND_DISPLAY を設定してください</translation>
    </message>
    <message>
        <source>%1: cannot open a display: nothing answers at %2</source>
        <extracomment>%1 is the program&apos;s name, %2 the displays tried, as &quot;DISPLAY=:99, WAYLAND_DISPLAY=wayland-1&quot;.</extracomment>
        <translation>%1: ディスプレイを開けません：%2 で応答がありません</translation>
    </message>
</context>
<context>
    <name>ControlPanel</name>
    <message>
        <source>A: chrome pipes on riveted plates</source>
        <translation>A：リベット留めの板にクロームのパイプ</translation>
    </message>
    <message>
        <source>B: raised gold bars on bevelled gold blocks</source>
        <translation>B：面取りした金のブロックに浮き出た金の棒</translation>
    </message>
    <message>
        <source>C: black rods on red-brown wood panels</source>
        <translation>C：赤茶色の木の板に黒い棒</translation>
    </message>
    <message>
        <source>D: a red wire in grooves of light-grey tiles</source>
        <translation>D：薄い灰色のタイルの溝に赤い線</translation>
    </message>
    <message>
        <source>E: yellow bars on green blocks</source>
        <translation>E：緑のブロックに黄色の棒</translation>
    </message>
    <message>
        <source>F: engraved channels in embossed grey panels</source>
        <translation>F：浮き彫りの灰色の板に刻まれた溝</translation>
    </message>
    <message>
        <source>G: raised cyan lines on flat teal</source>
        <translation>G：平らな青緑に浮き出たシアンの線</translation>
    </message>
    <message>
        <source>H: carved paths in green marble</source>
        <translation>H：緑の大理石に彫られた道</translation>
    </message>
    <message>
        <source>I: carved grooves in terracotta wood</source>
        <translation>I：テラコッタ色の木に彫られた溝</translation>
    </message>
    <message>
        <source>J: engraved outlines on brushed brass</source>
        <translation>J：ヘアライン仕上げの真鍮に刻まれた輪郭</translation>
    </message>
    <message>
        <source>Type</source>
        <extracomment>The style list&apos;s name for screen readers.</extracomment>
        <translation>種類</translation>
    </message>
    <message>
        <source>Tile style: the look of the tiles, A to J.</source>
        <translation>タイルの種類：タイルの見た目、AからJ。</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>幅</translation>
    </message>
    <message>
        <source>Play area width in cells, 2 to 8. A change deals a new game.</source>
        <translation>配置エリアの幅（マス数、2～8）。変更すると新しいゲームになります。</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>高さ</translation>
    </message>
    <message>
        <source>Play area height in cells, 2 to 8. A change deals a new game.</source>
        <translation>配置エリアの高さ（マス数、2～8）。変更すると新しいゲームになります。</translation>
    </message>
    <message>
        <source>Start</source>
        <extracomment>The button that deals a new game, for screen readers.</extracomment>
        <translation>開始</translation>
    </message>
    <message>
        <source>Deals a new game.</source>
        <translation>新しいゲームを始めます。</translation>
    </message>
    <message>
        <source>End</source>
        <extracomment>The button that closes the window, for screen readers.</extracomment>
        <translation>終了</translation>
    </message>
    <message>
        <source>Saves the game and closes the window.</source>
        <translation>ゲームを保存してウィンドウを閉じます。</translation>
    </message>
    <message>
        <source>The look of the tiles</source>
        <translation>タイルの見た目</translation>
    </message>
    <message>
        <source>Width of the play area; a change deals a new game</source>
        <translation>配置エリアの幅。変更すると新しいゲームになります</translation>
    </message>
    <message>
        <source>Height of the play area; a change deals a new game</source>
        <translation>配置エリアの高さ。変更すると新しいゲームになります</translation>
    </message>
    <message>
        <source>&amp;Type</source>
        <translation>種類(&amp;T)</translation>
    </message>
    <message>
        <source>&amp;Width</source>
        <translation>幅(&amp;W)</translation>
    </message>
    <message>
        <source>&amp;Height</source>
        <translation>高さ(&amp;H)</translation>
    </message>
    <message>
        <source>&amp;START</source>
        <translation>開始(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;END</source>
        <translation>終了(&amp;E)</translation>
    </message>
</context>
<context>
    <name>GameMenu</name>
    <message>
        <source>&amp;Hint</source>
        <extracomment>Hint, Check and Solve are named alike in the menu, the help and what is said: see translations/glossary-&lt;language&gt;.md.</extracomment>
        <translation>ヒント(&amp;H)</translation>
    </message>
    <message>
        <source>&amp;Check</source>
        <translation>チェック(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Solve</source>
        <translation>解く(&amp;S)</translation>
    </message>
</context>
<context>
    <name>HelpWindow</name>
    <message>
        <source>&lt;h3&gt;How to play&lt;/h3&gt;&lt;p&gt;A new game builds a network of pipes in the play area in the middle of the board, then scatters its tiles around it. Put every tile back into the play area so that every pipe end meets another and no pipe leads out of the area. Tiles without any pipe need not be placed.&lt;/p&gt;&lt;p&gt;&lt;b&gt;Perfect!!&lt;/b&gt; — you found the layout that was built. &lt;b&gt;CLEAR!!&lt;/b&gt; — another layout in which every pipe fits. Pick up any tile to play on, or double-click the board for a new game.&lt;/p&gt;&lt;p&gt;&lt;b&gt;Mouse:&lt;/b&gt; press any button on a tile, move, and release over an empty slot of the play area or a free cell outside it. A release on a tile or off the board keeps the tile in your hand. Drag the window&apos;s border to make the board larger or smaller.&lt;/p&gt;&lt;p&gt;&lt;b&gt;Type&lt;/b&gt; chooses the look of the tiles; &lt;b&gt;Width&lt;/b&gt; and &lt;b&gt;Height&lt;/b&gt; the size of the play area, and a change deals a new game.&lt;/p&gt;</source>
        <translation>&lt;h3&gt;遊び方&lt;/h3&gt;&lt;p&gt;新しいゲームでは、盤の中央の配置エリアにパイプのネットワークが作られ、そのタイルが周りに散らばります。すべてのパイプの端がほかの端とつながり、エリアの外に出るパイプがないように、タイルをすべて配置エリアに戻しましょう。パイプのないタイルは置かなくてもかまいません。&lt;/p&gt;&lt;p&gt;&lt;b&gt;Perfect!!&lt;/b&gt; — 作られたときと同じ配置を見つけました。&lt;b&gt;CLEAR!!&lt;/b&gt; — すべてのパイプがつながる別の配置です。続けるにはどれかのタイルを拾い、新しいゲームは盤をダブルクリックします。&lt;/p&gt;&lt;p&gt;&lt;b&gt;マウス：&lt;/b&gt;タイルの上でどれかのボタンを押し、動かして、配置エリアの空きマスかエリアの外の空いたマスの上で離します。タイルの上や盤の外で離すと、タイルは持ったままです。ウィンドウの枠をドラッグすると盤が大きく、または小さくなります。&lt;/p&gt;&lt;p&gt;&lt;b&gt;種類&lt;/b&gt;でタイルの見た目を、&lt;b&gt;幅&lt;/b&gt;と&lt;b&gt;高さ&lt;/b&gt;で配置エリアの大きさを選びます。変更すると新しいゲームになります。&lt;/p&gt;</translation>
    </message>
    <message>
        <source>How to play</source>
        <translation>遊び方</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;%1&lt;/b&gt;: %2.&lt;/p&gt;</source>
        <extracomment>One line of the help: a key (in bold) and what it does.</extracomment>
        <translation>&lt;p&gt;&lt;b&gt;%1&lt;/b&gt;：%2。&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;With a screen reader:&lt;/b&gt; the board speaks each cell the cursor comes to, whether it is in the play area and, while you carry a tile, which of its pipe ends would meet a pipe there (&quot;open&quot;: the slot beside that end is still empty). Every step is spoken as it happens.&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;スクリーンリーダーでは：&lt;/b&gt;カーソルが来たマスごとに、その位置、配置エリアの中かどうか、タイルを持っているときはそのパイプの端のどれがそこでパイプにつながるかを盤が読み上げます（「空き」は、その端の隣のマスがまだ空いていることです）。操作はすべて、その場で読み上げられます。&lt;/p&gt;</translation>
    </message>
</context>
<context>
    <name>KeyName</name>
    <message>
        <source>Space</source>
        <extracomment>The space bar&apos;s name, as the help lists it (&quot;Space: picks up the tile&quot;).</extracomment>
        <translation>スペースキー</translation>
    </message>
    <message>
        <source>Menu</source>
        <extracomment>The Menu key&apos;s name (the key beside the right Ctrl), as the help lists it.</extracomment>
        <translation>メニューキー</translation>
    </message>
</context>
<context>
    <name>KeyTable</name>
    <message>
        <source>moves through the lists, START, END and the board</source>
        <translation>リスト、開始ボタン、終了ボタン、盤の順に移動します</translation>
    </message>
    <message>
        <source>Arrow keys, Home, End</source>
        <translation>矢印キー、Home、End</translation>
    </message>
    <message>
        <source>move the board&apos;s cursor (while the board has the focus)</source>
        <translation>盤のカーソルを動かします（盤にフォーカスがあるとき）</translation>
    </message>
    <message>
        <source>picks up the tile under the cursor; again, puts the carried tile down</source>
        <translation>カーソルの下のタイルを拾います。もう一度押すと持っているタイルを置きます</translation>
    </message>
    <message>
        <source>jumps to the next tile outside the play area</source>
        <translation>配置エリアの外にある次のタイルへ移動します</translation>
    </message>
    <message>
        <source>jumps to the next empty slot of the play area</source>
        <translation>配置エリアの次の空きマスへ移動します</translation>
    </message>
    <message>
        <source>reads the four cells around the cursor</source>
        <translation>カーソルの周りの4マスを読み上げます</translation>
    </message>
    <message>
        <source>takes back the last move or new game</source>
        <translation>最後の手または新しいゲームを取り消します</translation>
    </message>
    <message>
        <source>does it again</source>
        <translation>やり直します</translation>
    </message>
    <message>
        <source>Enter</source>
        <extracomment>The key labelled Enter or Return, as the keyboards of the language name it.</extracomment>
        <translation>Enter</translation>
    </message>
    <message>
        <source>deals a new game (START)</source>
        <extracomment>START is the button&apos;s caption.</extracomment>
        <translation>新しいゲームを始めます（開始ボタン）</translation>
    </message>
    <message>
        <source>saves the game and closes the window (END)</source>
        <translation>ゲームを保存してウィンドウを閉じます（終了ボタン）</translation>
    </message>
    <message>
        <source>go to the style, width and height lists</source>
        <translation>種類、幅、高さのリストへ移動します</translation>
    </message>
    <message>
        <source>shows this window</source>
        <translation>このウィンドウを表示します</translation>
    </message>
    <message>
        <source>gives a hint: marks a tile and where it belongs, says both and takes the cursor to the tile; again, with the tile in hand, to where it belongs</source>
        <translation>ヒントを出します：タイルとその置き場所に印を付けて読み上げ、カーソルをタイルへ移します。タイルを持ってもう一度押すと置き場所へ移します</translation>
    </message>
    <message>
        <source>checks the placed tiles: marks each with a pipe end that meets nothing, says how many, and never which layout was built</source>
        <translation>置いたタイルをチェックします：どこにもつながらないパイプの端があるタイルに印を付けて数を読み上げます。元の配置は明かしません</translation>
    </message>
    <message>
        <source>gives a hint, wherever the focus is</source>
        <translation>フォーカスがどこにあってもヒントを出します</translation>
    </message>
    <message>
        <source>checks the placed tiles, wherever the focus is</source>
        <translation>フォーカスがどこにあっても置いたタイルをチェックします</translation>
    </message>
    <message>
        <source>solves: lays every tile where it was built, as one step that Ctrl+Z takes back</source>
        <translation>解きます：すべてのタイルを元の位置に置きます。Ctrl+Zで一度に取り消せます</translation>
    </message>
    <message>
        <source>repeats the status: the result or the tiles left, the time and moves, the tile carried, the cursor&apos;s cell</source>
        <translation>状況をもう一度読み上げます：結果または残りのタイル、時間と手数、持っているタイル、カーソルのマス</translation>
    </message>
    <message>
        <source>shows your records: games, results, best times and fewest moves for each size</source>
        <translation>記録を表示します：サイズごとのゲーム数、結果、最短時間、最少手数</translation>
    </message>
    <message>
        <source>opens the menu of Hint, Check, Solve and Records; so does a right-click outside the board</source>
        <translation>ヒント、チェック、解く、記録のメニューを開きます。盤の外で右クリックしても開きます</translation>
    </message>
</context>
<context>
    <name>SaveFailureDialog</name>
    <message>
        <source>Game Not Saved</source>
        <translation>ゲームを保存できませんでした</translation>
    </message>
    <message>
        <source>The game could not be saved.</source>
        <translation>ゲームを保存できませんでした。</translation>
    </message>
    <message>
        <source>File: %1
Reason: %2</source>
        <translation>ファイル：%1
理由：%2</translation>
    </message>
    <message>
        <source>Try Again</source>
        <translation>再試行</translation>
    </message>
    <message>
        <source>Close Without Saving</source>
        <translation>保存せずに閉じる</translation>
    </message>
</context>
<context>
    <name>SingleInstance</name>
    <message>
        <source>FLUMOX is already running in this folder (process %1) and does not respond.</source>
        <translation>FLUMOX はこのフォルダーで既に実行中（プロセス %1）で、応答しません。</translation>
    </message>
    <message>
        <source>FLUMOX is already running in this folder and does not respond.</source>
        <translation>FLUMOX はこのフォルダーで既に実行中で、応答しません。</translation>
    </message>
    <message>
        <source>FLUMOX Is Already Running</source>
        <translation>FLUMOX は既に実行中です</translation>
    </message>
</context>
<context>
    <name>flumox::BoardAnnouncer</name>
    <message>
        <source>Drag the tiles into the play area in the middle until every pipe end meets another.</source>
        <translation>中央の配置エリアにタイルをドラッグして、すべてのパイプの端をつなげましょう。</translation>
    </message>
</context>
<context>
    <name>flumox::BoardWidget</name>
    <message>
        <source>Board</source>
        <translation>盤</translation>
    </message>
</context>
<context>
    <name>flumox::Form1</name>
    <message>
        <source>Type %1.</source>
        <translation>種類 %1。</translation>
    </message>
    <message>
        <source>%1: %2.</source>
        <extracomment>A size list&apos;s name and the entry just chosen, said before the new game it deals: &quot;Height: 4.&quot;</extracomment>
        <translation>%1：%2。</translation>
    </message>
    <message>
        <source>%1 list open: %2.</source>
        <extracomment>An open drop-down list and its entry chosen: &quot;Width list open: 4.&quot;</extracomment>
        <translation>%1のリストを開きました：%2。</translation>
    </message>
    <message>
        <source>Top of the list.</source>
        <translation>リストの先頭です。</translation>
    </message>
    <message>
        <source>End of the list.</source>
        <translation>リストの末尾です。</translation>
    </message>
</context>
<context>
    <name>flumox::RecordsKeeper</name>
    <message>
        <source>&amp;Records…</source>
        <translation>記録(&amp;R)…</translation>
    </message>
</context>
<context>
    <name>flumox::RecordsWindow</name>
    <message>
        <source>Dealt</source>
        <translation>ゲーム数</translation>
    </message>
    <message>
        <source>Finished</source>
        <translation>完成</translation>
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
        <translation>最短時間</translation>
    </message>
    <message>
        <source>Fewest moves</source>
        <translation>最少手数</translation>
    </message>
    <message>
        <source>Finished with help</source>
        <translation>アシストありで完成</translation>
    </message>
    <message>
        <source>Perfect!! with help</source>
        <translation>アシストありで Perfect!!</translation>
    </message>
    <message>
        <source>CLEAR!! with help</source>
        <translation>アシストありで CLEAR!!</translation>
    </message>
    <message>
        <source>Best time with help</source>
        <translation>アシストありの最短時間</translation>
    </message>
    <message>
        <source>Fewest moves with help</source>
        <translation>アシストありの最少手数</translation>
    </message>
    <message>
        <source>none</source>
        <extracomment>An empty place in the records: no such game yet.</extracomment>
        <translation>なし</translation>
    </message>
    <message>
        <source>The records could not be read (%1): they are kept aside and a fresh file is started at the next save.</source>
        <translation>記録を読み込めませんでした（%1）。別名で保管し、次の保存で新しいファイルを始めます。</translation>
    </message>
    <message>
        <source>The records cannot be read or written: %1.</source>
        <translation>記録を読み書きできません：%1。</translation>
    </message>
    <message>
        <source>Records</source>
        <extracomment>One word for the records everywhere (title, menu, buttons, errors): see translations/glossary-&lt;language&gt;.md.</extracomment>
        <translation>記録</translation>
    </message>
    <message>
        <source>Records for each play area</source>
        <translation>配置エリアごとの記録</translation>
    </message>
    <message>
        <source>C&amp;lear Records…</source>
        <translation>記録を消去(&amp;L)…</translation>
    </message>
    <message>
        <source>This game, play area %1 by %2, finished: %3</source>
        <translation>このゲーム（配置エリア %1×%2、完成）：%3</translation>
    </message>
    <message>
        <source>This game, play area %1 by %2, so far: %3</source>
        <translation>このゲーム（配置エリア %1×%2、ここまで）：%3</translation>
    </message>
    <message>
        <source>Kept in %1.</source>
        <translation>保存場所：%1。</translation>
    </message>
    <message>
        <source>Play area</source>
        <translation>配置エリア</translation>
    </message>
    <message>
        <source>%1 × %2</source>
        <extracomment>A play area&apos;s size as the records show it: width × height.</extracomment>
        <translation>%1×%2</translation>
    </message>
    <message>
        <source>%1 by %2</source>
        <extracomment>A play area&apos;s size as a screen reader says it.</extracomment>
        <translation>%1×%2</translation>
    </message>
    <message>
        <source>No games yet</source>
        <translation>まだゲームがありません</translation>
    </message>
    <message>
        <source>Clear Records</source>
        <translation>記録の消去</translation>
    </message>
    <message>
        <source>Clear all your records? The counts, best times and fewest moves of every play area are lost; this cannot be undone.</source>
        <translation>記録をすべて消去しますか？すべての配置エリアの回数、最短時間、最少手数が失われます。元に戻せません。</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>消去</translation>
    </message>
    <message>
        <source>Keep</source>
        <translation>残す</translation>
    </message>
    <message>
        <source>Records Not Cleared</source>
        <translation>記録は消去されませんでした</translation>
    </message>
    <message>
        <source>The records could not be cleared: %1.</source>
        <translation>記録を消去できませんでした：%1。</translation>
    </message>
    <message>
        <source>Without help</source>
        <extracomment>Help is a hint, a check or the solve, not the help window: see translations/glossary-&lt;language&gt;.md.</extracomment>
        <translation>アシストなし</translation>
    </message>
    <message>
        <source>With help</source>
        <translation>アシストあり</translation>
    </message>
    <message>
        <source>Records cleared.</source>
        <translation>記録を消去しました。</translation>
    </message>
</context>
</TS>
