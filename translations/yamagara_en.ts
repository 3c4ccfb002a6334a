<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="ja">
<context>
    <name>CapturedPopup</name>
    <message>
        <source>光</source>
        <translation>Brights</translation>
    </message>
    <message>
        <source>タネ</source>
        <translation>Animals</translation>
    </message>
    <message>
        <source>短冊</source>
        <translation>Ribbons</translation>
    </message>
    <message>
        <source>カス</source>
        <translation>Chaff</translation>
    </message>
    <message>
        <source>%1 %2枚 %3点</source>
        <translation>%1 %2 cards %3 points</translation>
    </message>
    <message>
        <source>%1の取り札 %2点</source>
        <translation>Captured by %1: %2 points</translation>
    </message>
    <message>
        <source>、</source>
        <translation>, </translation>
    </message>
    <message>
        <source>。</source>
        <translation>. </translation>
    </message>
</context>
<context>
    <name>CardFlight</name>
    <message>
        <source>札の動きを見せる</source>
        <translation>Show cards moving</translation>
    </message>
</context>
<context>
    <name>CardSheet</name>
    <message>
        <source>%1月
%2</source>
        <translation>Month %1
%2</translation>
    </message>
</context>
<context>
    <name>Cards</name>
    <message>
        <source>松に鶴</source>
        <translation>Pine Crane</translation>
    </message>
    <message>
        <source>松に赤短</source>
        <translation>Pine Red Poem Ribbon</translation>
    </message>
    <message>
        <source>松のカス</source>
        <translation>Pine Chaff</translation>
    </message>
    <message>
        <source>梅に鶯</source>
        <translation>Plum Bush Warbler</translation>
    </message>
    <message>
        <source>梅に赤短</source>
        <translation>Plum Red Poem Ribbon</translation>
    </message>
    <message>
        <source>梅のカス</source>
        <translation>Plum Chaff</translation>
    </message>
    <message>
        <source>桜に幕</source>
        <translation>Cherry Curtain</translation>
    </message>
    <message>
        <source>桜に赤短</source>
        <translation>Cherry Red Poem Ribbon</translation>
    </message>
    <message>
        <source>桜のカス</source>
        <translation>Cherry Chaff</translation>
    </message>
    <message>
        <source>藤に不如帰</source>
        <translation>Wisteria Cuckoo</translation>
    </message>
    <message>
        <source>藤に短冊</source>
        <translation>Wisteria Ribbon</translation>
    </message>
    <message>
        <source>藤のカス</source>
        <translation>Wisteria Chaff</translation>
    </message>
    <message>
        <source>菖蒲に八橋</source>
        <translation>Iris Bridge</translation>
    </message>
    <message>
        <source>菖蒲に短冊</source>
        <translation>Iris Ribbon</translation>
    </message>
    <message>
        <source>菖蒲のカス</source>
        <translation>Iris Chaff</translation>
    </message>
    <message>
        <source>牡丹に蝶</source>
        <translation>Peony Butterflies</translation>
    </message>
    <message>
        <source>牡丹に青短</source>
        <translation>Peony Blue Ribbon</translation>
    </message>
    <message>
        <source>牡丹のカス</source>
        <translation>Peony Chaff</translation>
    </message>
    <message>
        <source>萩に猪</source>
        <translation>Clover Boar</translation>
    </message>
    <message>
        <source>萩に短冊</source>
        <translation>Clover Ribbon</translation>
    </message>
    <message>
        <source>萩のカス</source>
        <translation>Clover Chaff</translation>
    </message>
    <message>
        <source>坊主に月</source>
        <translation>Pampas Moon</translation>
    </message>
    <message>
        <source>坊主に雁</source>
        <translation>Pampas Geese</translation>
    </message>
    <message>
        <source>坊主のカス</source>
        <translation>Pampas Chaff</translation>
    </message>
    <message>
        <source>菊に盃</source>
        <translation>Chrysanthemum Sake Cup</translation>
    </message>
    <message>
        <source>菊に青短</source>
        <translation>Chrysanthemum Blue Ribbon</translation>
    </message>
    <message>
        <source>菊のカス</source>
        <translation>Chrysanthemum Chaff</translation>
    </message>
    <message>
        <source>紅葉に鹿</source>
        <translation>Maple Deer</translation>
    </message>
    <message>
        <source>紅葉に青短</source>
        <translation>Maple Blue Ribbon</translation>
    </message>
    <message>
        <source>紅葉のカス</source>
        <translation>Maple Chaff</translation>
    </message>
    <message>
        <source>柳に小野道風</source>
        <translation>Willow Rain Man</translation>
    </message>
    <message>
        <source>柳に燕</source>
        <translation>Willow Swallow</translation>
    </message>
    <message>
        <source>柳に短冊</source>
        <translation>Willow Ribbon</translation>
    </message>
    <message>
        <source>柳のカス</source>
        <translation>Willow Chaff</translation>
    </message>
    <message>
        <source>桐に鳳凰</source>
        <translation>Paulownia Phoenix</translation>
    </message>
    <message>
        <source>桐のカス</source>
        <translation>Paulownia Chaff</translation>
    </message>
    <message>
        <source>松</source>
        <translation>Pine</translation>
    </message>
    <message>
        <source>梅</source>
        <translation>Plum</translation>
    </message>
    <message>
        <source>桜</source>
        <translation>Cherry</translation>
    </message>
    <message>
        <source>藤</source>
        <translation>Wisteria</translation>
    </message>
    <message>
        <source>菖蒲</source>
        <translation>Iris</translation>
    </message>
    <message>
        <source>牡丹</source>
        <translation>Peony</translation>
    </message>
    <message>
        <source>萩</source>
        <translation>Clover</translation>
    </message>
    <message>
        <source>坊主</source>
        <translation>Pampas</translation>
    </message>
    <message>
        <source>菊</source>
        <translation>Chrysanthemum</translation>
    </message>
    <message>
        <source>紅葉</source>
        <translation>Maple</translation>
    </message>
    <message>
        <source>柳</source>
        <translation>Willow</translation>
    </message>
    <message>
        <source>桐</source>
        <translation>Paulownia</translation>
    </message>
    <message>
        <source>光</source>
        <translation>Bright</translation>
    </message>
    <message>
        <source>タネ</source>
        <translation>Animal</translation>
    </message>
    <message>
        <source>短冊</source>
        <translation>Ribbon</translation>
    </message>
    <message>
        <source>カス</source>
        <translation>Chaff</translation>
    </message>
</context>
<context>
    <name>Dekiyaku</name>
    <message>
        <source>五光</source>
        <translation>Gokō</translation>
    </message>
    <message>
        <source>「松に鶴」「桜に幕」「坊主」「柳に小野道風」「桐に鳳凰」を揃えたもの。</source>
        <translation>Gokō (five brights): the Pine Crane, Cherry Curtain, Pampas Moon, Willow Rain Man and Paulownia Phoenix.</translation>
    </message>
    <message>
        <source>四光</source>
        <translation>Shikō</translation>
    </message>
    <message>
        <source>「松に鶴」「桜に幕」「坊主」「桐に鳳凰」を揃えたもの。</source>
        <translation>Shikō (four brights): the Pine Crane, Cherry Curtain, Pampas Moon and Paulownia Phoenix.</translation>
    </message>
    <message>
        <source>松桐坊主</source>
        <translation>Matsu-Kiri-Bōzu</translation>
    </message>
    <message>
        <source>松桐坊</source>
        <translation>Matsu-Kiri-Bō</translation>
    </message>
    <message>
        <source>「松に鶴」「坊主」「桐に鳳凰」を揃えたもの。</source>
        <translation>Matsu-Kiri-Bōzu (pine, paulownia, pampas): the Pine Crane, Pampas Moon and Paulownia Phoenix.</translation>
    </message>
    <message>
        <source>七短</source>
        <translation>Shichitan</translation>
    </message>
    <message>
        <source>「柳」以外の短冊を七枚揃えたもの。
上に表示したのは１つの例です。</source>
        <translation>Shichitan (seven ribbons): any seven ribbons but the Willow&apos;s.
The cards above are one example.</translation>
    </message>
    <message>
        <source>六短</source>
        <translation>Rokutan</translation>
    </message>
    <message>
        <source>「柳」以外の短冊を六枚揃えたもの。
上に表示したのは１つの例です。</source>
        <translation>Rokutan (six ribbons): any six ribbons but the Willow&apos;s.
The cards above are one example.</translation>
    </message>
    <message>
        <source>青短</source>
        <translation>Aotan</translation>
    </message>
    <message>
        <source>「牡丹」「菊」「紅葉」の短冊を揃えたもの。</source>
        <translation>Aotan (blue ribbons): the ribbons of the Peony, Chrysanthemum and Maple.</translation>
    </message>
    <message>
        <source>赤短</source>
        <translation>Akatan</translation>
    </message>
    <message>
        <source>「松」「梅」「桜」の短冊を揃えたもの。</source>
        <translation>Akatan (red poem ribbons): the ribbons of the Pine, Plum and Cherry.</translation>
    </message>
    <message>
        <source>のみ</source>
        <translation>Nomi</translation>
    </message>
    <message>
        <source>「坊主」「桜に幕」「菊に盃」を揃えたもの。</source>
        <translation>Nomi (drinking): the Pampas Moon, Cherry Curtain and Chrysanthemum Sake Cup.</translation>
    </message>
    <message>
        <source>月見</source>
        <translation>Tsukimi</translation>
    </message>
    <message>
        <source>「坊主」「菊に盃」を揃えたもの。</source>
        <translation>Tsukimi (moon viewing): the Pampas Moon and Chrysanthemum Sake Cup.</translation>
    </message>
    <message>
        <source>花見</source>
        <translation>Hanami</translation>
    </message>
    <message>
        <source>「桜に幕」「菊に盃」を揃えたもの。</source>
        <translation>Hanami (flower viewing): the Cherry Curtain and Chrysanthemum Sake Cup.</translation>
    </message>
    <message>
        <source>表菅原</source>
        <translation>Omote-Sugawara</translation>
    </message>
    <message>
        <source>「松に鶴」「梅に鶯」「桜に幕」を揃えたもの。</source>
        <translation>Omote-Sugawara (Sugawara&apos;s three): the Pine Crane, Plum Bush Warbler and Cherry Curtain.</translation>
    </message>
    <message>
        <source>猪鹿蝶</source>
        <translation>Inoshikachō</translation>
    </message>
    <message>
        <source>「萩に猪」「紅葉に鹿」「牡丹に蝶」を揃えたもの。</source>
        <translation>Inoshikachō (boar, deer, butterflies): the Clover Boar, Maple Deer and Peony Butterflies.</translation>
    </message>
    <message>
        <source>くさ</source>
        <translation>Kusa</translation>
    </message>
    <message>
        <source>「藤」「菖蒲」「萩」の短冊を揃えたもの。</source>
        <translation>Kusa (grass ribbons): the ribbons of the Wisteria, Iris and Clover.</translation>
    </message>
    <message>
        <source>藤シマ</source>
        <translation>Fuji-shima</translation>
    </message>
    <message>
        <source>「藤」を４枚揃えたもの。</source>
        <translation>Fuji-shima (all wisteria): all four Wisteria cards.</translation>
    </message>
    <message>
        <source>雨シマ</source>
        <translation>Ame-shima</translation>
    </message>
    <message>
        <source>「柳（雨）」を４枚揃えたもの。</source>
        <translation>Ame-shima (all rain): all four Willow (rain) cards.</translation>
    </message>
    <message>
        <source>桐シマ</source>
        <translation>Kiri-shima</translation>
    </message>
    <message>
        <source>「桐」を４枚揃えたもの。</source>
        <translation>Kiri-shima (all paulownia): all four Paulownia cards.</translation>
    </message>
    <message>
        <source>役流し</source>
        <translation>Voiding the sets</translation>
    </message>
    <message>
        <source>
雨シマが出来た場合、すべての出来役を無効にします。
取り札による精算だけを行います。

※フケを採用している場合は、フケが優先します。</source>
        <translation>
When someone makes Ame-shima, every set of the month is void.
The month is settled by the captured cards alone.

* Where fuke is played, fuke comes first.</translation>
    </message>
    <message>
        <source>フケ</source>
        <translation>Fuke</translation>
    </message>
    <message>
        <source>
取り札の合計点数が20点以下の場合、フケとなります。

※雨シマの役流しに優先します。</source>
        <translation>
A player whose captured cards come to 20 points or less has fuke.

* It comes before voiding the sets by Ame-shima.</translation>
    </message>
</context>
<context>
    <name>FileMessages</name>
    <message>
        <source>ファイルがありません</source>
        <translation>the file is not there</translation>
    </message>
    <message>
        <source>通常のファイルではありません</source>
        <translation>it is not an ordinary file</translation>
    </message>
    <message>
        <source>保存先のフォルダの代わりに、同じ名前のファイル %1 があります</source>
        <translation>a file %1 stands where its folder should be</translation>
    </message>
    <message>
        <source>保存先のフォルダがありません</source>
        <translation>its folder is not there</translation>
    </message>
    <message>
        <source>保存先のフォルダに書き込めません</source>
        <translation>its folder cannot be written to</translation>
    </message>
    <message>
        <source>読み取り専用です</source>
        <translation>it is read-only</translation>
    </message>
    <message>
        <source>読み取りが許可されていません</source>
        <translation>reading it is not allowed</translation>
    </message>
    <message>
        <source>読み取りも書き込みも許可されていません</source>
        <translation>neither reading nor writing it is allowed</translation>
    </message>
    <message>
        <source>作成できません</source>
        <translation>it cannot be created</translation>
    </message>
    <message>
        <source>読めません</source>
        <translation>it cannot be read</translation>
    </message>
    <message>
        <source>書き込めません</source>
        <translation>it cannot be written</translation>
    </message>
    <message>
        <source>削除できません</source>
        <translation>it cannot be deleted</translation>
    </message>
    <message>
        <source>中身が正しくありません</source>
        <translation>its contents are damaged</translation>
    </message>
    <message>
        <source>ルールを読み込めないため、新しいゲームを始められません。</source>
        <translation>The rules cannot be read, so a new game cannot start.</translation>
    </message>
    <message>
        <source>保存されたゲームを破棄できませんでした。</source>
        <translation>The saved game could not be discarded.</translation>
    </message>
    <message>
        <source>新しいゲームを始めます。保存されたゲームは、ファイルに残っています。</source>
        <translation>A new game starts. The saved game is still in its file.</translation>
    </message>
    <message>
        <source>ゲームを再開しましたが、保存されたゲームを消せませんでした。</source>
        <translation>The game was resumed, but the saved game could not be cleared.</translation>
    </message>
    <message>
        <source>次に起動したときも、同じゲームを再開できる状態のままです。</source>
        <translation>The next start will offer the same game to resume.</translation>
    </message>
    <message>
        <source>保存されたゲームのデータが壊れているため、再開できません。</source>
        <translation>The saved game is damaged and cannot be resumed.</translation>
    </message>
    <message>
        <source>保存されたゲームを読み込めないため、再開できません。</source>
        <translation>The saved game cannot be read, so it cannot be resumed.</translation>
    </message>
    <message>
        <source>壊れた保存ゲームのファイルを別名にできませんでした。</source>
        <translation>The damaged saved game&apos;s file could not be renamed.</translation>
    </message>
    <message>
        <source>今月の得点を記録できませんでした。</source>
        <translation>This month&apos;s scores could not be recorded.</translation>
    </message>
    <message>
        <source>このゲームの結果を記録できませんでした。</source>
        <translation>This game&apos;s result could not be recorded.</translation>
    </message>
</context>
<context>
    <name>FudaTextBrowser</name>
    <message>
        <source>（%1）</source>
        <translation>(%1) </translation>
    </message>
</context>
<context>
    <name>GameGuide</name>
    <message>
        <source>エラー</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>手番と取れる札の案内</source>
        <translation>Whose turn it is and what can be taken</translation>
    </message>
    <message>
        <source>取れる札を示す</source>
        <translation>Show takeable cards</translation>
    </message>
    <message>
        <source>手番を表示する</source>
        <translation>Show whose turn it is</translation>
    </message>
    <message>
        <source>ヘルプ</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>遊び方</source>
        <translation>How to play</translation>
    </message>
    <message>
        <source>札の一覧</source>
        <translation>Card chart</translation>
    </message>
    <message>
        <source>役の進み</source>
        <translation>Sets in reach</translation>
    </message>
    <message>
        <source>対局の記録</source>
        <translation>Play log</translation>
    </message>
    <message>
        <source>あなたの番です。矢印キーで手札を選び、Enter で出してください</source>
        <translation>Your turn. Choose a hand card with the arrow keys and play it with Enter</translation>
    </message>
    <message>
        <source>取る札を選んでください（矢印キーで枠で囲んだ場札を選び、Enter）</source>
        <translation>Choose a card to take (the arrow keys between the framed field cards, then Enter)</translation>
    </message>
    <message>
        <source>取る札を選んでください</source>
        <translation>Choose a card to take</translation>
    </message>
    <message>
        <source>%1：%2か%3か%4</source>
        <translation>%1: %2 or %3%4</translation>
    </message>
    <message>
        <source>名人の手を示す</source>
        <translation>Show the Master&apos;s play</translation>
    </message>
    <message>
        <source>対局の一覧</source>
        <translation>Game library</translation>
    </message>
</context>
<context>
    <name>GameRecord</name>
    <message>
        <source>このゲームの対局の記録を保存できませんでした。</source>
        <translation>This game&apos;s log could not be saved.</translation>
    </message>
    <message>
        <source>（この保存ゲームには始めからの記録がないため、ファイルには残しません）</source>
        <translation>(This saved game has no log from its start, so it is not kept in a file)</translation>
    </message>
    <message>
        <source>（この保存ゲームの記録 Progress.jsonl を読めないため、このゲームはファイルに残しません）</source>
        <translation>(This saved game&apos;s log Progress.jsonl cannot be read, so this game is not kept in a file)</translation>
    </message>
    <message>
        <source>（この保存ゲームの記録 Progress.jsonl が保存された盤面と合わないため、このゲームはファイルに残しません）</source>
        <translation>(This saved game&apos;s log Progress.jsonl does not match the saved table, so this game is not kept in a file)</translation>
    </message>
    <message>
        <source>（この保存ゲームの記録 Progress.jsonl が保存された盤面と合わないため、%1 として残し、このゲームはファイルに残しません）</source>
        <translation>(This saved game&apos;s log Progress.jsonl does not match the saved table; it is kept as %1 and this game is not kept in a file)</translation>
    </message>
    <message>
        <source>このゲームの対局の記録をファイルに残せませんでした。</source>
        <translation>This game&apos;s log could not be kept in a file.</translation>
    </message>
</context>
<context>
    <name>GameResultWindow</name>
    <message>
        <source>このゲームの結果</source>
        <translation>Result of this game</translation>
    </message>
    <message>
        <source>記録室を見る</source>
        <translation>See the records</translation>
    </message>
</context>
<context>
    <name>GameSettings</name>
    <message>
        <source>注意</source>
        <translation>Caution</translation>
    </message>
    <message>
        <source>設定ファイルに書き込めないため、変えた設定は次に起動したときには元に戻ります。
</source>
        <translation>The settings file cannot be written, so changed settings go back at the next start.
</translation>
    </message>
</context>
<context>
    <name>HelpText</name>
    <message>
        <source>手番のすすめ方</source>
        <translation>Playing a turn</translation>
    </message>
    <message>
        <source>キーボードで遊ぶ</source>
        <translation>Playing with the keyboard</translation>
    </message>
    <message>
        <source>札の一覧</source>
        <translation>Card chart</translation>
    </message>
    <message>
        <source>月の精算</source>
        <translation>Settling a month</translation>
    </message>
    <message>
        <source>精算の例</source>
        <translation>A settlement worked through</translation>
    </message>
    <message>
        <source>出来役</source>
        <translation>Sets</translation>
    </message>
    <message>
        <source>相手の強さ</source>
        <translation>The opponents&apos; strength</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;目次&lt;/b&gt;&lt;/p&gt;&lt;ul&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;Contents&lt;/b&gt;&lt;/p&gt;&lt;ul&gt;</translation>
    </message>
    <message>
        <source>&lt;h1&gt;ヤマガラの遊び方&lt;/h1&gt;&lt;p&gt;ヤマガラは、花札の「八八（はちはち）」を三人で遊ぶゲームです。あなた（人間）と、弥次郎兵衛・喜多八の二人の相手が、同じ月の札を合わせて取り合います。１ゲームは１月から１２月までの１２か月です。月ごとに点数を精算し、１２か月の合計点で順位が決まります。&lt;/p&gt;</source>
        <translation>&lt;h1&gt;How to play Yamagara&lt;/h1&gt;&lt;p&gt;Yamagara is hachi-hachi (&quot;eighty-eight&quot;), the three-handed hanafuda game. You and your two opponents, Yajirobē and Kitahachi, capture cards by matching cards of the same month. A game runs twelve months, from month 1 to month 12. Each month is settled in points, and the totals after twelve months decide the places.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;最初に「ゲーム」メニューの「新規ゲーム」を選ぶと、親決めの札が４枚伏せて出ます。４枚とも１月（松）の札で、松に鶴・松に赤短・松のカス２枚です。あなたが１枚クリックし、弥次郎兵衛と喜多八が残りから１枚ずつ引きます。いちばん良い札を引いた人が最初の月の親です。良い札の順は、松に鶴（光）、松に赤短（短冊）、松のカスで、カスどうしでは札の番号の小さいほう（札の一覧で左にあるほう）が勝ちます。だれも松に鶴を引かなければ、松に赤短を引いた人が親です。&lt;/p&gt;&lt;p&gt;&lt;b&gt;テーブルの見方：&lt;/b&gt;左上が場（表向きの札、最大１２枚）で、その中段の左の黒い札が山札です。場の下の段があなたの手札、そのさらに下があなたの取り札です。右上に弥次郎兵衛、右下に喜多八の手札（伏せた札）と取り札があります。「親」の印は、その月の親の名前の横に出ます。場と手札のあいだの行には、だれの番か、何をすればよいかが出ます（手番の行）。いちばん下の行は、今の月と、三人の合計点です。&lt;/p&gt;</source>
        <translation>&lt;p&gt;Choose &quot;New game&quot; in the &quot;Game&quot; menu, and four cards are laid face down to choose the dealer. All four are month 1 (pine) cards: the Pine Crane, the Pine Red Poem Ribbon and two Pine Chaff. You click one, and Yajirobē and Kitahachi each draw one of the rest. Whoever draws the best card deals the first month. The order is the Pine Crane (a bright), the Pine Red Poem Ribbon (a ribbon), then the chaff; between the two chaff the card with the lower number (the one further left in the card chart) wins. If nobody draws the Pine Crane, the one with the Pine Red Poem Ribbon deals.&lt;/p&gt;&lt;p&gt;&lt;b&gt;The table:&lt;/b&gt; the field (cards face up, at most twelve) is at the top left, and the black card at the left of its middle row is the stock. Below the field is your hand, and below that your captured cards. Yajirobē&apos;s hand (face down) and captured cards are at the top right, Kitahachi&apos;s at the bottom right. The dealer&apos;s mark shows beside the dealer&apos;s name. The line between the field and your hand says whose turn it is and what to do (the turn line). The bottom line shows the month and the three totals.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;毎月、４８枚の札を切って、一人に７枚ずつ配り、場に６枚を表向きに並べます。残りの２１枚が山札です。&lt;/p&gt;&lt;p&gt;&lt;b&gt;札を出す順番：&lt;/b&gt;あなた（人間）→弥次郎兵衛→喜多八→あなた…の順に、一人ずつ札を出します。月の最初に出すのは親です。親が弥次郎兵衛なら弥次郎兵衛と喜多八が、親が喜多八なら喜多八が出してから、あなたの番になります。それぞれの番では、次のように札を出します。&lt;/p&gt;&lt;ol&gt;&lt;li&gt;&lt;b&gt;手札を１枚出す。&lt;/b&gt;あなたの番には、出したい手札を&lt;b&gt;ダブルクリック&lt;/b&gt;します（キーボードでは、矢印キーで選んで Enter）。場に同じ月の札があれば、出した札と合わせて取ります。&lt;ul&gt;&lt;li&gt;同じ月の札が１枚なら、その札を取ります。&lt;/li&gt;&lt;li&gt;２枚なら、どちらを取るか選びます。枠で囲まれた２枚のうち、取りたいほうを&lt;b&gt;クリック&lt;/b&gt;してください（キーボードでは、矢印キーで選んで Enter）。&lt;/li&gt;&lt;li&gt;３枚なら、出した札と合わせて４枚とも取ります。&lt;/li&gt;&lt;li&gt;同じ月の札がなければ、出した札は場に置かれます。&lt;/li&gt;&lt;/ul&gt;&lt;/li&gt;&lt;li&gt;&lt;b&gt;山札を１枚めくる。&lt;/b&gt;山札のいちばん上の札が自動でめくられ、手札と同じように場の札を取るか、場に置かれます。２枚から選ぶときは、やはりクリック（または矢印キーと Enter）で選びます。&lt;/li&gt;&lt;/ol&gt;&lt;p&gt;三人が７枚ずつ出し終えると山札がなくなり、その月は終わって精算になります。取った札は、点数の種類ごとに各自の取り札の欄に並びます。札を囲む枠の色は、緑があなた、赤が弥次郎兵衛、青が喜多八の動きです。&lt;/p&gt;&lt;p&gt;&lt;b&gt;出来役は月の終わりに数えます。&lt;/b&gt;こいこいのように、役ができたところで「こいこい」や「あがり」を宣言することはありません。月の途中で役ができても、そのまま最後まで打ち、精算のときに各自の取り札にそろっている役をまとめて数えます。&lt;/p&gt;&lt;p&gt;「オプション」の「取れる札を示す」がオンのときは、あなたの番に手札へマウスを重ねると（キーボードでは、枠のある手札について）、その札で取れる場の札が黄色の枠で示され、手番の行に何が起きるかが表示されます。「ヘルプ」の「対局の記録」には、全員の出した札と取った札が順に残ります。&lt;/p&gt;</source>
        <translation>&lt;p&gt;Each month the 48 cards are shuffled, seven are dealt to each player and six are laid face up on the field. The other 21 are the stock.&lt;/p&gt;&lt;p&gt;&lt;b&gt;The order of play:&lt;/b&gt; you, then Yajirobē, then Kitahachi, then you again, one card at a time. The dealer plays first in a month: when Yajirobē deals, Yajirobē and Kitahachi play before you; when Kitahachi deals, Kitahachi does.&lt;/p&gt;&lt;ol&gt;&lt;li&gt;&lt;b&gt;Play a hand card.&lt;/b&gt; On your turn &lt;b&gt;double-click&lt;/b&gt; the hand card to play (with the keyboard, choose it with the arrow keys and press Enter). A field card of the same month is captured with it.&lt;ul&gt;&lt;li&gt;One card of that month: you take it.&lt;/li&gt;&lt;li&gt;Two: you choose one. &lt;b&gt;Click&lt;/b&gt; the one you want of the two framed cards (with the keyboard, the arrow keys and Enter).&lt;/li&gt;&lt;li&gt;Three: you take all four, your card with them.&lt;/li&gt;&lt;li&gt;None: your card is put on the field.&lt;/li&gt;&lt;/ul&gt;&lt;/li&gt;&lt;li&gt;&lt;b&gt;Turn up the stock.&lt;/b&gt; The top card of the stock is turned up by itself and captures a field card, or goes to the field, just as a hand card does. A choice of two is made the same way, by a click (or the arrow keys and Enter).&lt;/li&gt;&lt;/ol&gt;&lt;p&gt;When all three have played their seven cards, the stock is used up and the month ends with its settlement. Captured cards lie in each player&apos;s captured cards by kind. The frames round the cards show who moved: green for you, red for Yajirobē, blue for Kitahachi.&lt;/p&gt;&lt;p&gt;&lt;b&gt;Sets are counted at the end of the month.&lt;/b&gt; Unlike koi-koi, nobody calls &quot;koi-koi&quot; or stops when a set is made: the month is always played to its end, and the sets in each player&apos;s captured cards are counted at the settlement.&lt;/p&gt;&lt;p&gt;With &quot;Show takeable cards&quot; on in the &quot;Options&quot; menu, pointing at a hand card on your turn (with the keyboard, the framed hand card) frames in yellow the field cards it would take, and the turn line says what would happen. &quot;Play log&quot; in the &quot;Help&quot; menu lists every card played and taken.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;マウスを使わずにも遊べます。キーを使うと、いま選んでいる札に黄色と黒の点線の枠が出て、手番の行もキーでの出し方を案内します。&lt;/p&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;手札を出す：&lt;/b&gt;矢印キー（←→、↑↓も同じ）で手札の上の枠を動かし、Enter か Space でその札を出します。枠が出ていなければ Tab で手札に入ります。&lt;/li&gt;&lt;li&gt;&lt;b&gt;２枚から取る札を選ぶ：&lt;/b&gt;矢印キーで枠で囲まれた２枚の間を動き、Enter か Space で取ります。&lt;/li&gt;&lt;li&gt;&lt;b&gt;親決め：&lt;/b&gt;矢印キーで４枚の間を動き、Enter で引きます。&lt;/li&gt;&lt;li&gt;&lt;b&gt;月の結果・ゲームの結果：&lt;/b&gt;Enter で、出ているボタン（「次の月」「１ゲーム終了です」「O.K.」）を押します。&lt;/li&gt;&lt;li&gt;&lt;b&gt;メニュー：&lt;/b&gt;Alt+G が「ゲーム」、Alt+O が「オプション」、Alt+H が「ヘルプ」、F10 も「ゲーム」を開きます。Ctrl+N が新規ゲーム、Ctrl+Q が終了、F1 がこの遊び方です。&lt;/li&gt;&lt;li&gt;&lt;b&gt;表示の大きさ：&lt;/b&gt;Ctrl+プラス（Ctrl+=、テンキーの＋も）で一段大きく、Ctrl+マイナスで一段小さくなります。&lt;/li&gt;&lt;/ul&gt;</source>
        <translation>&lt;p&gt;The game can be played without a mouse. Once keys are used, the chosen card has a yellow and black dotted frame, and the turn line tells the keys to press.&lt;/p&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Play a hand card:&lt;/b&gt; move the frame over your hand with the arrow keys (left and right, or up and down), and play the card with Enter or Space. With no frame showing, Tab goes to the hand.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Choose one of two cards:&lt;/b&gt; the arrow keys move between the two framed cards, and Enter or Space takes one.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Choosing the dealer:&lt;/b&gt; the arrow keys move between the four cards, and Enter draws one.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Month and game results:&lt;/b&gt; Enter presses the button shown (&quot;Next month&quot;, &quot;End of the game&quot;, &quot;O.K.&quot;).&lt;/li&gt;&lt;li&gt;&lt;b&gt;Menus:&lt;/b&gt; Alt+G opens &quot;Game&quot;, Alt+O &quot;Options&quot;, Alt+H &quot;Help&quot;, and F10 &quot;Game&quot; too. Ctrl+N is a new game, Ctrl+Q quits, F1 opens this help.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Display size:&lt;/b&gt; Ctrl+Plus (Ctrl+=, or the keypad&apos;s +) makes it a step larger, Ctrl+Minus a step smaller.&lt;/li&gt;&lt;/ul&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;札は１２か月、各月４枚の４８枚です。点数は４種類あります。光（２０点）が５枚、タネ（１０点）が９枚、短冊（５点）が１０枚、カス（１点）が２４枚で、全部で２６４点（８８点の三人分）です。&lt;/p&gt;</source>
        <translation>&lt;p&gt;There are 48 cards: twelve months of four cards each. They come in four kinds by points: 5 brights (20 points), 9 animals (10 points), 10 ribbons (5 points) and 24 chaff (1 point), 264 points in all (88 for each of three players).&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;tr&gt;&lt;th&gt;月&lt;/th&gt;&lt;th colspan=&quot;4&quot;&gt;札（名前・読み・点数）&lt;/th&gt;&lt;/tr&gt;</source>
        <translation>&lt;tr&gt;&lt;th&gt;Month&lt;/th&gt;&lt;th colspan=&quot;4&quot;&gt;Cards (name and points)&lt;/th&gt;&lt;/tr&gt;</translation>
    </message>
    <message>
        <source>&lt;tr&gt;&lt;td align=&quot;center&quot;&gt;%1月&lt;br&gt;%2&lt;br&gt;&lt;small&gt;%3&lt;/small&gt;&lt;/td&gt;</source>
        <translation>&lt;tr&gt;&lt;td align=&quot;center&quot;&gt;Month %1&lt;br&gt;%2&lt;br&gt;&lt;small&gt;%3&lt;/small&gt;&lt;/td&gt;</translation>
    </message>
    <message>
        <source>&lt;td align=&quot;center&quot;&gt;%1&lt;br&gt;%2&lt;br&gt;&lt;small&gt;%3&lt;/small&gt;&lt;br&gt;%4点（%5）&lt;/td&gt;</source>
        <translation>&lt;td align=&quot;center&quot;&gt;%1&lt;br&gt;%2&lt;br&gt;&lt;small&gt;%3&lt;/small&gt;&lt;br&gt;%4 (%5)&lt;/td&gt;</translation>
    </message>
    <message>
        <source>&lt;/table&gt;&lt;p&gt;８月の光札「坊主に月」は、役の説明では「坊主」と呼びます。１１月の「柳（雨）」は、柳に小野道風が光、柳に燕がタネ、柳に短冊が短冊です。柳の短冊は七短・六短の枚数に入りません。&lt;/p&gt;</source>
        <translation>&lt;/table&gt;&lt;p&gt;The bright of month 8, the Pampas Moon, is called &quot;Pampas&quot; in the sets. Of month 11, the willow (rain), the Willow Rain Man is a bright, the Willow Swallow an animal and the Willow Ribbon a ribbon. The Willow Ribbon does not count for Shichitan or Rokutan.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;月が終わると、各自の取り札の点数を合計し、そこから８８点を引いたものが「取札点数」になります。三人の合計は２６４点なので、取札点数を足すと０になります。&lt;/p&gt;&lt;p&gt;出来役（決まった札の組み合わせ）を作った人は、その役の点数を、ほかの二人から&lt;b&gt;一人ずつ&lt;/b&gt;もらいます。「今月の得点」は、取札点数に出来役の受け払いを加えたものです。今月の得点がいちばん多い人が次の月の親になります（同点のときは親は変わりません）。下の「精算の例」に、ひと月の精算を数字で示します。&lt;/p&gt;</source>
        <translation>&lt;p&gt;At the end of a month each player&apos;s captured cards are added up, and 88 is taken from the sum: that is the player&apos;s &quot;Card points&quot;. The three sums make 264, so the three card points add up to 0.&lt;/p&gt;&lt;p&gt;A player who made a set (dekiyaku, a fixed group of cards) receives its points from &lt;b&gt;each&lt;/b&gt; of the other two. &quot;This month&quot; is the card points with the sets&apos; payments added. The player with the most points this month deals the next month (on a tie the dealer stays). &quot;A settlement worked through&quot; below shows one month in numbers.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;フケ：&lt;/b&gt;取り札の合計が２０点以下の人がいると「フケ」になり、</source>
        <translation>&lt;p&gt;&lt;b&gt;Fuke:&lt;/b&gt; a player whose captured cards come to 20 points or less has &quot;fuke&quot;, and </translation>
    </message>
    <message>
        <source>その人がほかの二人から８８点ずつもらいます（取札点数も出来役も数えません）。&lt;/p&gt;</source>
        <translation>receives 88 points from each of the other two (neither card points nor sets are counted).&lt;/p&gt;</translation>
    </message>
    <message>
        <source>その月は無勝負として、だれの点数も動かずに次の月へ移ります。&lt;/p&gt;</source>
        <translation>the month is no contest: nobody&apos;s points change, and play goes on to the next month.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;フケ：&lt;/b&gt;今のルールではフケを採用していません。&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;Fuke:&lt;/b&gt; the rules now in use do not play fuke.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;雨シマ：&lt;/b&gt;柳（雨）の４枚を揃えた人がいると、その月の出来役はすべて流れ（無効）になり、取り札による精算だけを行います。フケのほうが優先します。&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;Ame-shima:&lt;/b&gt; when a player holds all four willow (rain) cards, every set of the month is void, and the month is settled by the captured cards alone. Fuke comes first.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;雨シマ：&lt;/b&gt;今のルールでは役流しにしません。柳（雨）の４枚は、役が有効なら出来役「雨シマ」になります。&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;Ame-shima:&lt;/b&gt; the rules now in use do not void the sets. The four willow (rain) cards make the set &quot;Ame-shima&quot; when that set is in use.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;配ったときに場へ同じ月の４枚がそろったら、その４枚は親が取ります。&lt;/p&gt;</source>
        <translation>&lt;p&gt;When all four cards of a month are dealt to the field, the dealer takes the four.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;配ったときに場へ同じ月の４枚がそろったら、その４枚はビキ（その月に最後に札を出す人）が取ります。&lt;/p&gt;</source>
        <translation>&lt;p&gt;When all four cards of a month are dealt to the field, the last player (the one who plays last in the month) takes the four.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>%1（%2点）</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>なし</source>
        <translation>none</translation>
    </message>
    <message>
        <source>、</source>
        <translation>, </translation>
    </message>
    <message>
        <source>&lt;p&gt;既定のルール（フケあり）で、ある月が終わったときに三人の取り札が次のようだったとします。取り札の合計が２０点以下の人はおらず、柳の４枚をそろえた人もいないので、ふつうの精算です。&lt;/p&gt;</source>
        <translation>&lt;p&gt;Under the default rules (fuke played), say a month ends with these captured cards. Nobody has 20 points or less and nobody holds the four willows, so the month is settled in the ordinary way.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;%1&lt;/b&gt;（合計 %2点）&lt;br&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;%1&lt;/b&gt; (total %2)&lt;br&gt;</translation>
    </message>
    <message>
        <source>&lt;tr&gt;&lt;th&gt;&lt;/th&gt;&lt;th&gt;取り札の合計&lt;/th&gt;&lt;th&gt;取札点数&lt;br&gt;（合計−88）&lt;/th&gt;&lt;th&gt;出来役&lt;/th&gt;&lt;th&gt;出来役の受け払い&lt;/th&gt;&lt;th&gt;今月の得点&lt;/th&gt;&lt;/tr&gt;</source>
        <translation>&lt;tr&gt;&lt;th&gt;&lt;/th&gt;&lt;th&gt;Captured cards&lt;/th&gt;&lt;th&gt;Card points&lt;br&gt;(sum−88)&lt;/th&gt;&lt;th&gt;Sets&lt;/th&gt;&lt;th&gt;Sets paid and received&lt;/th&gt;&lt;th&gt;This month&lt;/th&gt;&lt;/tr&gt;</translation>
    </message>
    <message>
        <source>&lt;tr&gt;&lt;td&gt;&lt;b&gt;%1&lt;/b&gt;&lt;/td&gt;&lt;td align=&quot;right&quot;&gt;%2&lt;/td&gt;&lt;td align=&quot;right&quot;&gt;%3&lt;/td&gt;&lt;td&gt;%4&lt;/td&gt;&lt;td&gt;2×%5−%6−%7＝%8&lt;/td&gt;&lt;td align=&quot;right&quot;&gt;&lt;b&gt;%9&lt;/b&gt;&lt;/td&gt;&lt;/tr&gt;</source>
        <translation>&lt;tr&gt;&lt;td&gt;&lt;b&gt;%1&lt;/b&gt;&lt;/td&gt;&lt;td align=&quot;right&quot;&gt;%2&lt;/td&gt;&lt;td align=&quot;right&quot;&gt;%3&lt;/td&gt;&lt;td&gt;%4&lt;/td&gt;&lt;td&gt;2×%5−%6−%7=%8&lt;/td&gt;&lt;td align=&quot;right&quot;&gt;&lt;b&gt;%9&lt;/b&gt;&lt;/td&gt;&lt;/tr&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;取札点数は、取り札の合計から８８点を引いたものです。三人の取り札の合計は %1＝264点（８８点の三人分）なので、取札点数を足すと０になります。出来役を作った人は、その点数をほかの二人から一人ずつもらいます。自分の役の点数を二人分もらい、二人の役の点数を一人分ずつ払うので、出来役の受け払いは「２×自分の役の点数−一人目の役の点数−二人目の役の点数」です。今月の得点は、取札点数に出来役の受け払いを加えたものです。&lt;/p&gt;&lt;p&gt;三人の今月の得点を足すと %2＝%3 で、取札点数の合計も受け払いの合計も０なので、いつも０になります。次の月の親は、今月の得点がいちばん多い%4です。&lt;/p&gt;</source>
        <translation>&lt;p&gt;The card points are the sum of the captured cards less 88. The three sums make %1=264 (88 for each of three), so the card points add up to 0. A player who made sets receives their points from each of the other two. Receiving your own sets&apos; points twice and paying each other player&apos;s once, the sets paid and received come to &quot;2 × your sets − the first other&apos;s sets − the second other&apos;s sets&quot;. This month&apos;s points are the card points with the sets paid and received added.&lt;/p&gt;&lt;p&gt;The three players&apos; points this month add up to %2=%3: the card points and the payments each add up to 0, so they always do. The next dealer is %4, with the most points this month.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>%1＋%2＋%3</source>
        <translation>%1+%2+%3</translation>
    </message>
    <message>
        <source>&lt;p&gt;点数は今のルール設定のものです（「オプション」の「ルール設定」で変えられ、次の新規ゲームから使われます）。大きい役は、それに含まれる小さい役の代わりになります。五光ができれば四光と松桐坊主は数えず、四光ができれば松桐坊主は数えません。のみができれば月見と花見は数えません。そのほかの役は重ねて数えます。&lt;/p&gt;</source>
        <translation>&lt;p&gt;The points are those of the rules now set (they are changed in &quot;Rules&quot; in the &quot;Options&quot; menu, and used from the next new game). A larger set stands for the smaller sets inside it: with Gokō neither Shikō nor Matsu-Kiri-Bōzu counts, with Shikō Matsu-Kiri-Bōzu does not, and with Nomi neither Tsukimi nor Hanami does. All other sets count together.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;tr&gt;&lt;th&gt;役&lt;/th&gt;&lt;th&gt;点数&lt;/th&gt;&lt;th&gt;札&lt;/th&gt;&lt;th&gt;説明&lt;/th&gt;&lt;/tr&gt;</source>
        <translation>&lt;tr&gt;&lt;th&gt;Set&lt;/th&gt;&lt;th&gt;Points&lt;/th&gt;&lt;th&gt;Cards&lt;/th&gt;&lt;th&gt;Made by&lt;/th&gt;&lt;/tr&gt;</translation>
    </message>
    <message>
        <source>%1点</source>
        <translation>%1 pts</translation>
    </message>
    <message>
        <source>使わない</source>
        <translation>not used</translation>
    </message>
    <message>
        <source>相手の強さ（人並み・お子様・名人・入門）</source>
        <translation>The opponents&apos; strength (Ordinary, Child, Master, Beginner)</translation>
    </message>
    <message>
        <source>&lt;p&gt;弥次郎兵衛と喜多八の強さは、「ルール設定」でそれぞれ選べます。&lt;/p&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;人並み：&lt;/b&gt;場と全員の取り札を見て、作れそうな出来役を狙い、ほかの人の役の邪魔もします。価値の高い札から取りにいく、ふつうの打ち手です。&lt;/li&gt;&lt;li&gt;&lt;b&gt;お子様：&lt;/b&gt;出来役のことは考えず、目の前の価値の高い札を取るだけの、やさしい打ち手です。取れる札がなければ、いちばん要らない札を捨てます。&lt;/li&gt;&lt;li&gt;&lt;b&gt;名人：&lt;/b&gt;見えない札（ほかの人の手札と山札）の並びを何通りも思い浮かべ、月の終わりまで先を読んで打つ、いちばん強い打ち手です。&lt;/li&gt;&lt;li&gt;&lt;b&gt;入門：&lt;/b&gt;目に入った札を取りにいく、初めての人向けの打ち手です。出来役はあまり狙いませんが、光札が取れるときは逃しません。&lt;/li&gt;&lt;/ul&gt;&lt;p&gt;どの強さでも、相手は自分の手札・場・取り札だけを見て打ちます。あなたの手札や山札をのぞくことはありません。なお、各月の最初に親の番として打つ手は、設定にかかわらず人並みです。&lt;/p&gt;</source>
        <translation>&lt;p&gt;Yajirobē&apos;s and Kitahachi&apos;s strengths are each chosen in &quot;Rules&quot;.&lt;/p&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Ordinary:&lt;/b&gt; looks at the field and everyone&apos;s captured cards, aims at the sets it can make and spoils the others&apos; sets. A plain player who takes the most valuable cards first.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Child:&lt;/b&gt; a gentle player who never thinks of sets and only takes the most valuable card in front of it. With nothing to take, it throws away the card it needs least.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Master:&lt;/b&gt; the strongest, who imagines many ways the unseen cards (the others&apos; hands and the stock) may lie and reads ahead to the end of the month.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Beginner:&lt;/b&gt; a player for newcomers who goes for whatever card catches its eye. It seldom aims at sets, but never misses a bright it can take.&lt;/li&gt;&lt;/ul&gt;&lt;p&gt;At every strength an opponent plays from its own hand, the field and the captured cards alone: it never looks at your hand or the stock. The first play of each month, the dealer&apos;s, is Ordinary whatever the setting.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>手を追う・振り返る</source>
        <translation>Following and looking back</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;手を追う：&lt;/b&gt;「オプション」の「札の動きを見せる」で出した札や取った札が動いて見え、「直前の手を示す」で各人の直前の手の札が色の枠で囲まれ、場の右にその手が言葉で出ます。「コンピュータの手を一手ずつ見る」を入れると、コンピュータが一手打つごとに止まり、テーブルをクリックするか Space か Enter で次へ進みます。山札の右には残りの枚数が出て、取り札の並びにマウスを重ねると、その人の取り札が光・タネ・短冊・カスに分かれて並びます。月の結果の「内訳」は、取り札の点、88点、出来役の受け取りと支払いを足して今月の得点になるまでを示します。&lt;/p&gt;&lt;p&gt;&lt;b&gt;振り返る：&lt;/b&gt;終わった対局はすべて残ります。「ヘルプ」の「対局の一覧」で対局を選ぶか、「ゲーム」の「振り返り…」、ゲームの結果の「振り返る」で開くと、一手ずつ（←→）、一月ずつ（↑↓）たどれます。「名人の評価」には、あなたの一手ごとに、そのとき見えていた札だけから名人が見込んだ点と、最善の手との差が出ます。差が 8点以上なら疑問手、20点以上なら悪手です。「ここから打ち直す」で、その場面から練習のゲームを続けられます（記録室には数えません）。「名人の手を示す」を入れると、あなたの番に名人ならどの札を出すかが紫の枠で示されます（その対局には印が付きます）。&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;Following the play:&lt;/b&gt; with Options → Show cards moving, the cards played and taken travel over the table; with Show the last play, the cards of each player&apos;s last play are outlined in that player&apos;s colour and the play is told in words right of the field. With Watch the computers one play at a time, the game stops after each computer play until you click the table or press Space or Enter. The stock shows how many cards are left, and resting the pointer on a player&apos;s captured cards shows them grouped as brights, animals, ribbons and chaff. The month result&apos;s Details show how the card points, the 88 and the sets received and paid add up to the month&apos;s score.&lt;/p&gt;&lt;p&gt;&lt;b&gt;Looking back:&lt;/b&gt; every finished game is kept. Choose one in Help → Game library, or open one with Game → Look back… or the game result&apos;s Look back, and step through it a play at a time (← →) or a month at a time (↑ ↓). The Master&apos;s verdict tab gives, for each of your plays, the points the Master expected from the cards you could see then, and how far your choice fell short of the best: 8 points or more is marked Dubious, 20 or more Blunder. Play on from here continues a practice game from that moment (it is not counted in the records). With Show the Master&apos;s play, at your turn a purple ring marks the card the Master would play (the game is then marked as assisted).&lt;/p&gt;</translation>
    </message>
</context>
<context>
    <name>HelpWindow</name>
    <message>
        <source>遊び方</source>
        <translation>How to play</translation>
    </message>
    <message>
        <source>遊び方の本文</source>
        <translation>How to play, text</translation>
    </message>
</context>
<context>
    <name>LastPlayMarks</name>
    <message>
        <source>直前の手の印</source>
        <translation>Mark of the last play</translation>
    </message>
    <message>
        <source>直前の手を示す</source>
        <translation>Show the last play</translation>
    </message>
    <message>
        <source>コンピュータの手を一手ずつ見る</source>
        <translation>Watch the computers one play at a time</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>振り返り…</source>
        <translation>Look back…</translation>
    </message>
</context>
<context>
    <name>MasterHint</name>
    <message>
        <source>名人の手の印</source>
        <translation>Mark of the Master&apos;s play</translation>
    </message>
</context>
<context>
    <name>MonthBreakdown</name>
    <message>
        <source>取り札</source>
        <translation>Captured cards</translation>
    </message>
    <message>
        <source>88点を引く</source>
        <translation>Less 88 points</translation>
    </message>
    <message>
        <source>%1 %2点×2人</source>
        <translation>%1 %2 points × 2 players</translation>
    </message>
    <message>
        <source>%1の%2</source>
        <translation>%1&apos;s %2</translation>
    </message>
    <message>
        <source>%1の取り札は%2点で、20点以下のフケです。取り札は数えず、フケの人がほかの二人から88点ずつ貰います。</source>
        <translation>%1&apos;s captured cards are worth %2 points, 20 or less: fuke. The captured cards do not count; the fuke player receives 88 from each of the other two.</translation>
    </message>
    <message>
        <source>%1から</source>
        <translation>from %1</translation>
    </message>
    <message>
        <source>%1へ</source>
        <translation>to %1</translation>
    </message>
    <message>
        <source>%1の取り札は%2点で、20点以下のフケです。この月は無勝負で、誰の点も動きません。</source>
        <translation>%1&apos;s captured cards are worth %2 points, 20 or less: fuke. The month is a no contest and nobody&apos;s score changes.</translation>
    </message>
    <message>
        <source>無勝負</source>
        <translation>No contest</translation>
    </message>
    <message>
        <source>%1が雨シマ（柳の四枚）を揃えたので、この月の出来役はすべて流れ、取り札だけで精算します。</source>
        <translation>%1 holds Ame-shima (all four willow cards), so every dekiyaku of the month is void and only the captured cards are settled.</translation>
    </message>
</context>
<context>
    <name>MonthResultWindow</name>
    <message>
        <source>人間</source>
        <translation>You</translation>
    </message>
    <message>
        <source>弥次朗兵衛</source>
        <translation>Yajirobē</translation>
    </message>
    <message>
        <source>喜多八</source>
        <translation>Kitahachi</translation>
    </message>
    <message>
        <source>取札点数</source>
        <translation>Card points</translation>
    </message>
    <message>
        <source>出来役</source>
        <translation>Sets</translation>
    </message>
    <message>
        <source>今月の得点</source>
        <translation>This month</translation>
    </message>
    <message>
        <source>合計得点</source>
        <translation>Total</translation>
    </message>
    <message>
        <source>次の月</source>
        <translation>Next month</translation>
    </message>
    <message>
        <source>１ゲーム終了です</source>
        <translation>End of the game</translation>
    </message>
    <message>
        <source>%1の取札点数</source>
        <translation>Card points, %1</translation>
    </message>
    <message>
        <source>%1の出来役</source>
        <translation>Sets, %1</translation>
    </message>
    <message>
        <source>%1の今月の得点</source>
        <translation>This month, %1</translation>
    </message>
    <message>
        <source>%1の合計得点</source>
        <translation>Total, %1</translation>
    </message>
</context>
<context>
    <name>OyaKimeWindow</name>
    <message>
        <source>親決め</source>
        <translation>Choosing the dealer</translation>
    </message>
    <message>
        <source>親決めを行います。札を一枚選んでください。</source>
        <translation>Draw for the dealer: choose a card.</translation>
    </message>
    <message>
        <source>伏せ札%1</source>
        <translation>Face-down card %1</translation>
    </message>
</context>
<context>
    <name>PlayHint</name>
    <message>
        <source>場に空きがないので、この札は取り札になります</source>
        <translation>The field is full, so this card is captured</translation>
    </message>
    <message>
        <source>場に出します</source>
        <translation>Goes to the field</translation>
    </message>
    <message>
        <source>%1を取ります</source>
        <translation>Takes the %1</translation>
    </message>
    <message>
        <source>%1の札が２枚あります。出したあと、取る札をクリックして選びます</source>
        <translation>Two %1 cards are on the field. After playing, click the one to take</translation>
    </message>
    <message>
        <source>%1の札を３枚とも取ります</source>
        <translation>Takes all three %1 cards</translation>
    </message>
</context>
<context>
    <name>PlayHintFrames</name>
    <message>
        <source>取れる札の印</source>
        <translation>Takeable card mark</translation>
    </message>
</context>
<context>
    <name>PlayLog</name>
    <message>
        <source>保存ゲームを再開しました（%1月から）</source>
        <translation>Saved game resumed (from month %1)</translation>
    </message>
    <message>
        <source>新しいゲームを始めました</source>
        <translation>New game started</translation>
    </message>
    <message>
        <source>%1月</source>
        <translation>Month %2</translation>
    </message>
    <message>
        <source>%1：</source>
        <translation>%1: </translation>
    </message>
    <message>
        <source>と</source>
        <translation> and </translation>
    </message>
    <message>
        <source>%1&#x3000;親：%2</source>
        <translation>%1  Dealer: %2</translation>
    </message>
    <message>
        <source>場に%1が４枚そろい、４枚とも取りました</source>
        <translation>all four %1 cards were dealt to the field and taken together</translation>
    </message>
    <message>
        <source>%1を出して、</source>
        <translation>played the %1 and </translation>
    </message>
    <message>
        <source>山札から%1を引いて、</source>
        <translation>drew the %1 from the stock and </translation>
    </message>
    <message>
        <source>場に空きがないので取り札にしました</source>
        <translation>captured it, the field being full</translation>
    </message>
    <message>
        <source>場に置きました</source>
        <translation>put it on the field</translation>
    </message>
    <message>
        <source>%1を取りました</source>
        <translation>took the %1</translation>
    </message>
    <message>
        <source>%1の結果</source>
        <translation>%1 result</translation>
    </message>
    <message>
        <source>（%1のフケ）</source>
        <translation> (fuke: %1)</translation>
    </message>
    <message>
        <source>（%1のフケ、無勝負）</source>
        <translation> (fuke: %1, no contest)</translation>
    </message>
    <message>
        <source>（%1の雨シマで役流れ）</source>
        <translation> (Ame-shima by %1: the sets are void)</translation>
    </message>
    <message>
        <source>&#x3000;%1 %2点（計 %3）</source>
        <translation>  %1 %2 (total %3)</translation>
    </message>
    <message>
        <source>&#x3000;%1の出来役 </source>
        <translation>  Sets of %1: </translation>
    </message>
    <message>
        <source>、</source>
        <translation>, </translation>
    </message>
    <message>
        <source>練習のゲームを始めました（%1月から）</source>
        <translation>Started a practice game (from month %1)</translation>
    </message>
</context>
<context>
    <name>PlayLogWindow</name>
    <message>
        <source>まだ月の結果はありません</source>
        <translation>No month result yet</translation>
    </message>
    <message>
        <source>%1 %2点</source>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>%1月まで: %2</source>
        <translation>Up to month %1: %2</translation>
    </message>
    <message>
        <source>、</source>
        <translation>, </translation>
    </message>
    <message>
        <source>合計得点の移り変わり</source>
        <translation>Totals month by month</translation>
    </message>
    <message>
        <source>%1月</source>
        <translation>M%1</translation>
    </message>
    <message>
        <source>対局の記録</source>
        <translation>Play log</translation>
    </message>
    <message>
        <source>対局の記録の行</source>
        <translation>Play log lines</translation>
    </message>
</context>
<context>
    <name>Players</name>
    <message>
        <source>人間</source>
        <translation>You</translation>
    </message>
    <message>
        <source>弥次郎兵衛</source>
        <translation>Yajirobē</translation>
    </message>
    <message>
        <source>喜多八</source>
        <translation>Kitahachi</translation>
    </message>
</context>
<context>
    <name>RecordRoomWindow</name>
    <message>
        <source>1着回数</source>
        <translation>1st places</translation>
    </message>
    <message>
        <source>2着回数</source>
        <translation>2nd places</translation>
    </message>
    <message>
        <source>3着回数</source>
        <translation>3rd places</translation>
    </message>
    <message>
        <source>勝率  </source>
        <translation>Win rate</translation>
    </message>
    <message>
        <source>合計得点</source>
        <translation>Total</translation>
    </message>
    <message>
        <source>月の最高点</source>
        <translation>Best month</translation>
    </message>
    <message>
        <source>月の最低点</source>
        <translation>Worst month</translation>
    </message>
    <message>
        <source>1ｹﾞｰﾑの最高点</source>
        <translation>Best game</translation>
    </message>
    <message>
        <source>1ｹﾞｰﾑの最低点</source>
        <translation>Worst game</translation>
    </message>
    <message>
        <source>記録室</source>
        <translation>Records</translation>
    </message>
    <message>
        <source>人間</source>
        <translation>You</translation>
    </message>
    <message>
        <source>弥次郎兵衛</source>
        <translation>Yajirobē</translation>
    </message>
    <message>
        <source>喜多八</source>
        <translation>Kitahachi</translation>
    </message>
    <message>
        <source>人間  </source>
        <translation>You</translation>
    </message>
    <message>
        <source>記録消去</source>
        <translation>Erase</translation>
    </message>
    <message>
        <source>閉じる</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>エラー</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>記録を読み込めませんでした。
</source>
        <translation>The records could not be read.
</translation>
    </message>
    <message>
        <source>注意</source>
        <translation>Caution</translation>
    </message>
    <message>
        <source>記録をすべて消去します。
よろしいですか？</source>
        <translation>All records will be erased.
Are you sure?</translation>
    </message>
    <message>
        <source>記録を消去できませんでした。
</source>
        <translation>The records could not be erased.
</translation>
    </message>
</context>
<context>
    <name>Records</name>
    <message>
        <source>%1％</source>
        <translation>%1%</translation>
    </message>
</context>
<context>
    <name>ResultTexts</name>
    <message>
        <source>%1月の結果</source>
        <translation>Month %1 result</translation>
    </message>
    <message>
        <source>フケ</source>
        <translation>Fuke</translation>
    </message>
    <message>
        <source>%1
役流れ</source>
        <translation>%1
sets void</translation>
    </message>
    <message>
        <source>１着：</source>
        <translation>1st:</translation>
    </message>
    <message>
        <source>２着：</source>
        <translation>2nd:</translation>
    </message>
    <message>
        <source>３着：</source>
        <translation>3rd:</translation>
    </message>
    <message>
        <source>引き分け</source>
        <translation>Draw</translation>
    </message>
    <message>
        <source>%1点</source>
        <translation>%1 pts</translation>
    </message>
</context>
<context>
    <name>RuleEstablishWindow</name>
    <message>
        <source>人並み</source>
        <translation>Ordinary</translation>
    </message>
    <message>
        <source>お子様</source>
        <translation>Child</translation>
    </message>
    <message>
        <source>名人</source>
        <translation>Master</translation>
    </message>
    <message>
        <source>入門</source>
        <translation>Beginner</translation>
    </message>
    <message>
        <source>ルール設定</source>
        <translation>Rules</translation>
    </message>
    <message>
        <source>出来役の設定</source>
        <translation>Sets (dekiyaku)</translation>
    </message>
    <message>
        <source>説明</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>雨シマは役流しにする</source>
        <translation>Ame-shima voids the sets</translation>
    </message>
    <message>
        <source>最初に場に4枚出た札は</source>
        <translation>Four of a month dealt go to</translation>
    </message>
    <message>
        <source>親</source>
        <translation>Oya</translation>
    </message>
    <message>
        <source>ビキ</source>
        <translation>Biki</translation>
    </message>
    <message>
        <source>が取る</source>
        <translation>.</translation>
    </message>
    <message>
        <source>フケの採用</source>
        <translation>Play fuke</translation>
    </message>
    <message>
        <source>処理</source>
        <translation>Settlement</translation>
    </message>
    <message>
        <source>達成者が、88点ずつ貰う</source>
        <translation>the holder gets 88 from each</translation>
    </message>
    <message>
        <source>無勝負として次の月に移る</source>
        <translation>no contest, on to next month</translation>
    </message>
    <message>
        <source>コンピュータの強さ</source>
        <translation>Computer strength</translation>
    </message>
    <message>
        <source>弥次郎兵衛</source>
        <translation>Yajirobē</translation>
    </message>
    <message>
        <source>喜多八</source>
        <translation>Kitahachi</translation>
    </message>
    <message>
        <source>キャンセル</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>既定値に戻す</source>
        <translation>Defaults</translation>
    </message>
    <message>
        <source>※新しい設定は、次回のゲームから有効です。</source>
        <translation>* New settings apply from the next game.</translation>
    </message>
    <message>
        <source>ヤマガラ</source>
        <translation>Yamagara</translation>
    </message>
    <message>
        <source>出来役の点数は、5～300の数値を指定してください。</source>
        <translation>Give each set&apos;s points as a number from 5 to 300.</translation>
    </message>
    <message>
        <source>エラー</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>ルールの設定を保存できませんでした。
「Rule」ファイルに書き込めるか確かめてから、もう一度「O.K.」を押してください。

</source>
        <translation>The rule settings could not be saved.
Check that the &quot;Rule&quot; file can be written, then press &quot;O.K.&quot; again.

</translation>
    </message>
</context>
<context>
    <name>SavedGame</name>
    <message>
        <source>親の番号 %1 が正しくありません。</source>
        <translation>The dealer&apos;s number %1 is wrong.</translation>
    </message>
    <message>
        <source>月 %1 が正しくありません。</source>
        <translation>The month %1 is wrong.</translation>
    </message>
    <message>
        <source>山札の枚数 %1 が正しくありません。</source>
        <translation>The stock&apos;s count %1 is wrong.</translation>
    </message>
    <message>
        <source>%1に、ありえない札 %2 があります。</source>
        <translation>%1 holds a card %2 that does not exist.</translation>
    </message>
    <message>
        <source>札 %1 が二か所にあります (%2)。</source>
        <translation>Card %1 is in two places (%2).</translation>
    </message>
    <message>
        <source>%1の取り札に空きがあります。</source>
        <translation>The captured cards of %1 have a gap.</translation>
    </message>
    <message>
        <source>%1の%2点札の所に、札 %3 があります。</source>
        <translation>Card %3 lies among the %2-point cards of %1.</translation>
    </message>
    <message>
        <source>山札に空きがあります。</source>
        <translation>The stock has a gap.</translation>
    </message>
    <message>
        <source>山札</source>
        <translation>the stock</translation>
    </message>
    <message>
        <source>山札の枚数より多くの札が山札にあります。</source>
        <translation>The stock holds more cards than its count.</translation>
    </message>
    <message>
        <source>場札</source>
        <translation>the field</translation>
    </message>
    <message>
        <source>%1の手札</source>
        <translation>the hand of %1</translation>
    </message>
    <message>
        <source>札 %1 がどこにもありません。</source>
        <translation>Card %1 is nowhere.</translation>
    </message>
    <message>
        <source>人間の番ではない局面です。</source>
        <translation>It is not your turn in the saved table.</translation>
    </message>
    <message>
        <source>%1の手札の枚数 %2 が、山札の枚数と合いません。</source>
        <translation>The %2 hand cards of %1 do not match the stock&apos;s count.</translation>
    </message>
    <message>
        <source>札の配置が正しくありません (%1)。</source>
        <translation>The cards are not laid out rightly (%1).</translation>
    </message>
</context>
<context>
    <name>SettingsWindows</name>
    <message>
        <source>エラー</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>ルールの設定を読み込めませんでした。
「Rule」ファイルがあって読めるか確かめてください。

</source>
        <translation>The rule settings could not be read.
Check that the &quot;Rule&quot; file is there and can be read.

</translation>
    </message>
</context>
<context>
    <name>SokudoWindow</name>
    <message>
        <source>表示速度の設定</source>
        <translation>Display speed</translation>
    </message>
    <message>
        <source>表示速度</source>
        <translation>Display speed</translation>
    </message>
    <message>
        <source>速</source>
        <translation>Fast</translation>
    </message>
    <message>
        <source>遅</source>
        <translation>Slow</translation>
    </message>
    <message>
        <source>キャンセル</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>エラー</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>表示速度を「Rule」ファイルに保存できませんでした。
この速度は、ゲームを終了するまで有効です。

</source>
        <translation>The display speed could not be saved in the &quot;Rule&quot; file.
This speed lasts until the game ends.

</translation>
    </message>
</context>
<context>
    <name>Startup</name>
    <message>
        <source>エラー</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>ゲームを始められませんでした。</source>
        <translation>The game could not start.</translation>
    </message>
    <message>
        <source>謝罪</source>
        <translation>Sorry</translation>
    </message>
    <message>
        <source>大変申し訳ありませんが、画面の解像度は
1024*768以上にしてください</source>
        <translation>We are very sorry, but the screen must be
at least 1024*768</translation>
    </message>
    <message>
        <source>注意</source>
        <translation>Caution</translation>
    </message>
    <message>
        <source>ヤマガラ for Win は複数起動できません。</source>
        <translation>Only one Yamagara for Win can run at a time.</translation>
    </message>
    <message>
        <source>必要なファイルが見つかりません。</source>
        <translation>A file the game needs cannot be found.</translation>
    </message>
    <message>
        <source>保存されたゲームのファイルを読み込めないため、保存ゲーム再開は使えません。
</source>
        <translation>The saved game&apos;s file cannot be read, so Resume saved game is not available.
</translation>
    </message>
</context>
<context>
    <name>TablePanels</name>
    <message>
        <source>山札 残り%1枚</source>
        <translation>Stock: %1 left</translation>
    </message>
    <message>
        <source>山札の残りと取り札の一覧を示す</source>
        <translation>Show the stock count and the captured cards</translation>
    </message>
</context>
<context>
    <name>TableViewQt</name>
    <message>
        <source>、めくった札: </source>
        <translation>, turned up: </translation>
    </message>
    <message>
        <source>終了</source>
        <translation>End</translation>
    </message>
    <message>
        <source>１月</source>
        <translation>Jan</translation>
    </message>
    <message>
        <source>人間： %1点    弥次朗兵衛： %2点    喜多八： %3点</source>
        <translation>You: %1    Yajirobē: %2    Kitahachi: %3</translation>
    </message>
    <message>
        <source>%1月</source>
        <translation>Month %1</translation>
    </message>
    <message>
        <source>親</source>
        <translation>Dealer</translation>
    </message>
    <message>
        <source>%1が親です</source>
        <translation>%1 is the dealer</translation>
    </message>
    <message>
        <source>エラー</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>0月</source>
        <translation>–</translation>
    </message>
    <message>
        <source>1月</source>
        <translation>Jan</translation>
    </message>
    <message>
        <source>2月</source>
        <translation>Feb</translation>
    </message>
    <message>
        <source>3月</source>
        <translation>Mar</translation>
    </message>
    <message>
        <source>4月</source>
        <translation>Apr</translation>
    </message>
    <message>
        <source>5月</source>
        <translation>May</translation>
    </message>
    <message>
        <source>6月</source>
        <translation>Jun</translation>
    </message>
    <message>
        <source>7月</source>
        <translation>Jul</translation>
    </message>
    <message>
        <source>8月</source>
        <translation>Aug</translation>
    </message>
    <message>
        <source>9月</source>
        <translation>Sep</translation>
    </message>
    <message>
        <source>10月</source>
        <translation>Oct</translation>
    </message>
    <message>
        <source>11月</source>
        <translation>Nov</translation>
    </message>
    <message>
        <source>12月</source>
        <translation>Dec</translation>
    </message>
</context>
<context>
    <name>TableWidget</name>
    <message>
        <source>人間</source>
        <translation>You</translation>
    </message>
    <message>
        <source>弥次朗兵衛</source>
        <translation>Yajirobē</translation>
    </message>
    <message>
        <source>喜多八</source>
        <translation>Kitahachi</translation>
    </message>
    <message>
        <source>親</source>
        <translation>Dealer</translation>
    </message>
    <message>
        <source>空き</source>
        <translation>empty</translation>
    </message>
    <message>
        <source>%1、%2月、%3点</source>
        <translation>%1, month %2, worth %3</translation>
    </message>
    <message>
        <source>%1の取り札なし</source>
        <translation>%1: no captured cards</translation>
    </message>
    <message>
        <source>%1の取り札%2枚: %3</source>
        <translation>%1: %2 captured cards: %3</translation>
    </message>
    <message>
        <source>、</source>
        <translation>, </translation>
    </message>
    <message>
        <source>人間の手札%1</source>
        <translation>Your hand card %1</translation>
    </message>
    <message>
        <source>%1の手札、伏せて%2枚</source>
        <translation>%1&apos;s hand, %2 cards face down</translation>
    </message>
    <message>
        <source>山札、残り%1枚</source>
        <translation>Stock, %1 cards left</translation>
    </message>
    <message>
        <source>山札なし</source>
        <translation>No stock</translation>
    </message>
    <message>
        <source>場札%1</source>
        <translation>Field card %1</translation>
    </message>
    <message>
        <source>、取る札の候補</source>
        <translation>, one to choose from</translation>
    </message>
    <message>
        <source>、取れる札</source>
        <translation>, takeable</translation>
    </message>
    <message>
        <source>。</source>
        <translation>. </translation>
    </message>
</context>
<context>
    <name>TurnStatus</name>
    <message>
        <source>あなたの番です。手札をダブルクリックして出してください</source>
        <translation>Your turn. Double-click a hand card to play it</translation>
    </message>
    <message>
        <source>取る札を選んでください（枠で囲んだ場札のどちらかをクリック）</source>
        <translation>Choose a card to take (click one of the framed field cards)</translation>
    </message>
    <message>
        <source>「ゲーム」の「新規ゲーム」で始めます</source>
        <translation>Start with &quot;New game&quot; in the &quot;Game&quot; menu</translation>
    </message>
    <message>
        <source>あなたの番です</source>
        <translation>Your turn</translation>
    </message>
    <message>
        <source>%1の番です</source>
        <translation>%1&apos;s turn</translation>
    </message>
</context>
<context>
    <name>VerInfoWindow</name>
    <message>
        <source>バージョン情報</source>
        <translation>About</translation>
    </message>
    <message>
        <source>ヤマガラ for win   Ver 1.0</source>
        <translation>Yamagara for win   Ver 1.0</translation>
    </message>
    <message>
        <source>MITライセンスで公開</source>
        <translation>Published under the MIT licence</translation>
    </message>
    <message>
        <source>ソースはリポジトリにあります</source>
        <translation>The source is in its repository</translation>
    </message>
    <message>
        <source>本ソフトは無保証です</source>
        <translation>This software comes with no warranty</translation>
    </message>
</context>
<context>
    <name>VerdictPanel</name>
    <message>
        <source>最善</source>
        <translation>Best</translation>
    </message>
    <message>
        <source>緩手</source>
        <translation>Slack</translation>
    </message>
    <message>
        <source>疑問手</source>
        <translation>Dubious</translation>
    </message>
    <message>
        <source>悪手</source>
        <translation>Blunder</translation>
    </message>
</context>
<context>
    <name>WindowSupport</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>キャンセル</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>はい</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>いいえ</source>
        <translation>No</translation>
    </message>
</context>
<context>
    <name>YakuProgressWindow</name>
    <message>
        <source>&lt;p&gt;まだ近い役はありません。&lt;/p&gt;</source>
        <translation>&lt;p&gt;No set in reach yet.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>%1点</source>
        <translation>%1 pts</translation>
    </message>
    <message>
        <source>&lt;b&gt;できた&lt;/b&gt;</source>
        <translation>&lt;b&gt;made&lt;/b&gt;</translation>
    </message>
    <message>
        <source>あと%1枚（短冊）</source>
        <translation>%1 more (ribbons)</translation>
    </message>
    <message>
        <source>あと%1枚 </source>
        <translation>%1 more </translation>
    </message>
    <message>
        <source>&lt;p&gt;ゲームが始まると表示します。&lt;/p&gt;</source>
        <translation>&lt;p&gt;Shown once a game starts.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;%1月&#x3000;取り札から見た役の進み&lt;/p&gt;</source>
        <translation>&lt;p&gt;Month %1: the sets in reach by the captured cards&lt;/p&gt;</translation>
    </message>
    <message>
        <source>役の進み</source>
        <translation>Sets in reach</translation>
    </message>
    <message>
        <source>役の進みの一覧</source>
        <translation>Sets in reach, list</translation>
    </message>
</context>
<context>
    <name>yamagara::GameGuide</name>
    <message>
        <source>あなたの番に、名人ならどの手札を出すかを紫の枠で示し、ほかの札より何点多く見込めるかを手番の行に出します。示した対局は「名人の手を表示」の印つきで残ります</source>
        <translation>On your turn, rings in purple the hand card the Master would play and says on the turn line how many points more it expects than the other cards. A game in which it was shown is kept marked as played with the Master&apos;s play shown</translation>
    </message>
</context>
<context>
    <name>yamagara::GameResult</name>
    <message>
        <source>振り返る</source>
        <translation>Look back</translation>
    </message>
    <message>
        <source>このゲームを振り返り画面で一手ずつ見直します</source>
        <translation>Look back on this game move by move in the replay window</translation>
    </message>
</context>
<context>
    <name>yamagara::LastPlayMarks</name>
    <message>
        <source>直前の手</source>
        <translation>The last play</translation>
    </message>
    <message>
        <source>直前の手：%1</source>
        <translation>Last play: %1</translation>
    </message>
    <message>
        <source>クリックするか、Space か Enter で次へ進みます</source>
        <translation>Click, or press Space or Enter, to go on</translation>
    </message>
</context>
<context>
    <name>yamagara::LibraryChart</name>
    <message>
        <source>対局ごとの得点と平均</source>
        <translation>Finals game by game and their mean</translation>
    </message>
    <message>
        <source>グラフに示す対局はありません</source>
        <translation>No games to chart</translation>
    </message>
    <message>
        <source>1局目</source>
        <translation>Game 1</translation>
    </message>
    <message>
        <source>%1局目</source>
        <translation>Game %1</translation>
    </message>
    <message>
        <source>各対局の得点</source>
        <translation>Each game&apos;s final</translation>
    </message>
    <message>
        <source>平均</source>
        <translation>Mean</translation>
    </message>
    <message>
        <source>%1局の人間の得点を終わった順に示します。最後の対局は%2点、それまでの平均は%3点です</source>
        <translation>Your finals of %1 games in the order they ended. The last game: %2 points; the mean of them: %3 points</translation>
    </message>
</context>
<context>
    <name>yamagara::LibraryModel</name>
    <message>
        <source>名人</source>
        <translation>Master</translation>
    </message>
    <message>
        <source>人並み</source>
        <translation>Ordinary</translation>
    </message>
    <message>
        <source>お子様</source>
        <translation>Child</translation>
    </message>
    <message>
        <source>入門</source>
        <translation>Beginner</translation>
    </message>
    <message>
        <source>%1点</source>
        <translation>%1 points</translation>
    </message>
    <message>
        <source>%1なし</source>
        <translation>no %1</translation>
    </message>
    <message>
        <source>%1 %2点</source>
        <translation>%1 at %2 points</translation>
    </message>
    <message>
        <source>四枚は親</source>
        <translation>four of a month to the dealer</translation>
    </message>
    <message>
        <source>雨シマ流し</source>
        <translation>Ame-shima voids the dekiyaku</translation>
    </message>
    <message>
        <source>フケなし</source>
        <translation>no fuke</translation>
    </message>
    <message>
        <source>フケは無勝負</source>
        <translation>fuke is no contest</translation>
    </message>
    <message>
        <source>ファイルを読めません</source>
        <translation>The file cannot be read</translation>
    </message>
    <message>
        <source>対局の記録としては大きすぎるファイルです</source>
        <translation>The file is too large for a kept game</translation>
    </message>
    <message>
        <source>対局の記録ではありません</source>
        <translation>Not a kept game</translation>
    </message>
    <message>
        <source>%1行目が対局の記録として読めません</source>
        <translation>Line %1 is not what a kept game holds</translation>
    </message>
    <message>
        <source>終わりまで記録されていない対局です</source>
        <translation>The game is not recorded to its end</translation>
    </message>
    <message>
        <source>いくつもの対局が入ったファイルです</source>
        <translation>The file holds several games</translation>
    </message>
    <message>
        <source>終了日時</source>
        <translation>Ended</translation>
    </message>
    <message>
        <source>%1の強さ</source>
        <translation>%1&apos;s strength</translation>
    </message>
    <message>
        <source>ルールの違い</source>
        <translation>Rules changed</translation>
    </message>
    <message>
        <source>%1の得点</source>
        <translation>%1&apos;s final</translation>
    </message>
    <message>
        <source>順位</source>
        <translation>Place</translation>
    </message>
    <message>
        <source>印</source>
        <translation>Marks</translation>
    </message>
    <message>
        <source>読めません</source>
        <translation>Unreadable</translation>
    </message>
    <message>
        <source>標準</source>
        <translation>Factory rules</translation>
    </message>
    <message>
        <source>、</source>
        <translation>, </translation>
    </message>
    <message>
        <source>全員同点</source>
        <translation>All equal</translation>
    </message>
    <message>
        <source>%1位</source>
        <translation>Place %1</translation>
    </message>
    <message>
        <source>練習</source>
        <translation>Practice</translation>
    </message>
    <message>
        <source>助言あり</source>
        <translation>Assisted</translation>
    </message>
    <message>
        <source>・</source>
        <translation>, </translation>
    </message>
    <message>
        <source>なし</source>
        <translation>None</translation>
    </message>
    <message>
        <source>人間の得点</source>
        <translation>Your final</translation>
    </message>
    <message>
        <source>%1の強さ</source>
        <comment>short column title; the whole title is its tooltip</comment>
        <translation>%1&apos;s str.</translation>
    </message>
    <message>
        <source>ルールの違い</source>
        <comment>short column title; the whole title is its tooltip</comment>
        <translation>Rules</translation>
    </message>
    <message>
        <source>人間の得点</source>
        <comment>short column title; the whole title is its tooltip</comment>
        <translation>You</translation>
    </message>
    <message>
        <source>%1の得点</source>
        <comment>short column title; the whole title is its tooltip</comment>
        <translation>%1</translation>
    </message>
    <message>
        <source>弥次郎兵衛</source>
        <comment>a player&apos;s short name in a column title</comment>
        <translation>Yaji</translation>
    </message>
    <message>
        <source>喜多八</source>
        <comment>a player&apos;s short name in a column title</comment>
        <translation>Kita</translation>
    </message>
</context>
<context>
    <name>yamagara::LibraryWindow</name>
    <message>
        <source>対局の一覧</source>
        <translation>Game library</translation>
    </message>
    <message>
        <source>%1の強さ：</source>
        <translation>%1&apos;s strength:</translation>
    </message>
    <message>
        <source>%1の強さで絞り込む</source>
        <translation>Filter by %1&apos;s strength</translation>
    </message>
    <message>
        <source>すべて</source>
        <translation>All</translation>
    </message>
    <message>
        <source>並べ替え：</source>
        <translation>Sort by:</translation>
    </message>
    <message>
        <source>並べ替える列</source>
        <translation>Column to sort by</translation>
    </message>
    <message>
        <source>降順</source>
        <translation>Descending</translation>
    </message>
    <message>
        <source>大きい順・新しい順に並べる</source>
        <translation>Largest or newest first</translation>
    </message>
    <message>
        <source>対局数</source>
        <translation>Games</translation>
    </message>
    <message>
        <source>平均得点</source>
        <translation>Mean final</translation>
    </message>
    <message>
        <source>一位の割合</source>
        <translation>First places</translation>
    </message>
    <message>
        <source>最高得点</source>
        <translation>Best final</translation>
    </message>
    <message>
        <source>最低得点</source>
        <translation>Worst final</translation>
    </message>
    <message>
        <source>最も多く作った役</source>
        <translation>Dekiyaku made most</translation>
    </message>
    <message>
        <source>：</source>
        <translation>: </translation>
    </message>
    <message>
        <source>対局を選んで Enter キーかダブルクリックで開きます</source>
        <translation>Choose a game and press Enter or double-click to open it</translation>
    </message>
    <message>
        <source>一覧の索引を書けないため、開くたびにすべての対局を読み直します。</source>
        <translation>The library&apos;s index cannot be written here, so every game is read again at each opening.</translation>
    </message>
    <message>
        <source>%1局</source>
        <translation>%1 games</translation>
    </message>
    <message>
        <source>（読めないファイル %1）</source>
        <translation> (%1 unreadable files)</translation>
    </message>
    <message>
        <source>%1点（標準偏差 %2点）</source>
        <translation>%1 points (standard deviation %2 points)</translation>
    </message>
    <message>
        <source>なし</source>
        <translation>None</translation>
    </message>
    <message>
        <source>%1%</source>
        <translation>%1%</translation>
    </message>
    <message>
        <source>%1（%2か月）</source>
        <translation>%1 (%2 months)</translation>
    </message>
    <message>
        <source>練習も含める</source>
        <translation>Include practice games</translation>
    </message>
    <message>
        <source>練習の対局も統計に含める</source>
        <translation>Count practice games in the statistics</translation>
    </message>
    <message>
        <source>（練習 %1局を除く）</source>
        <translation> (%1 practice games left out)</translation>
    </message>
</context>
<context>
    <name>yamagara::LossChart</name>
    <message>
        <source>選択ごとの損失</source>
        <translation>Loss choice by choice</translation>
    </message>
    <message>
        <source>選択ごとの損失（点）。棒をクリックするとその手へ移ります</source>
        <translation>Points lost at each choice. Click a bar to go to that play</translation>
    </message>
</context>
<context>
    <name>yamagara::MainWindow</name>
    <message>
        <source>ヤマガラ</source>
        <translation>Yamagara</translation>
    </message>
    <message>
        <source>ゲーム</source>
        <translation>Game</translation>
    </message>
    <message>
        <source>新規ゲーム</source>
        <translation>New game</translation>
    </message>
    <message>
        <source>保存ゲーム再開</source>
        <translation>Resume saved game</translation>
    </message>
    <message>
        <source>終了</source>
        <translation>Quit</translation>
    </message>
    <message>
        <source>オプション</source>
        <translation>Options</translation>
    </message>
    <message>
        <source>ルール設定</source>
        <translation>Rules</translation>
    </message>
    <message>
        <source>記録室</source>
        <translation>Records</translation>
    </message>
    <message>
        <source>表示速度</source>
        <translation>Display speed</translation>
    </message>
    <message>
        <source>表示の大きさ</source>
        <translation>Display size</translation>
    </message>
    <message>
        <source>言語 / Language</source>
        <translation>Language</translation>
    </message>
    <message>
        <source>デスクトップの設定に従う</source>
        <translation>As the desktop</translation>
    </message>
    <message>
        <source>バージョン情報</source>
        <translation>About</translation>
    </message>
    <message>
        <source>注意</source>
        <translation>Caution</translation>
    </message>
    <message>
        <source>保存されたゲームのデータがあります。
OKを選択すると、保存されたデータを破棄して、新しいゲームを行います。
よろしいですか？</source>
        <translation>There is a saved game.
Choose OK to discard it and play a new game.
Are you sure?</translation>
    </message>
    <message>
        <source>現在ゲームが進行中です。
OKを選択すると、このゲームに関するデータをすべて破棄して、新しいゲームを行います。
よろしいですか？</source>
        <translation>A game is in progress.
Choose OK to discard everything of this game and play a new one.
Are you sure?</translation>
    </message>
    <message>
        <source>現在ゲームが進行中です。
はいを選択すると、このゲームを保存して終了します。
いいえを選択すると、保存せずに終了します。</source>
        <translation>A game is in progress.
Choose Yes to save this game and quit.
Choose No to quit without saving.</translation>
    </message>
    <message>
        <source>保存できるのは、人間が札を出す番のときだけです。</source>
        <translation>A game can be saved only when it is your turn to play.</translation>
    </message>
    <message>
        <source>エラー</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>ゲームを保存できませんでした。
</source>
        <translation>The game could not be saved.
</translation>
    </message>
    <message>
        <source>練習のゲームが進行中です。
練習のゲームは保存できません。OKを選択すると、保存せずに終了します。</source>
        <translation>A practice game is in progress.
Practice games cannot be saved. Choose OK to quit without saving.</translation>
    </message>
    <message>
        <source>振り返り</source>
        <translation>Look back</translation>
    </message>
    <message>
        <source>対局の記録 (*.jsonl)</source>
        <translation>Game records (*.jsonl)</translation>
    </message>
</context>
<context>
    <name>yamagara::MasterHint</name>
    <message>
        <source>名人の手：%1（ほかの札より %2点多く見込めます）</source>
        <translation>Master&apos;s play: %1 (expects %2 points more than the other cards)</translation>
    </message>
    <message>
        <source>名人の手：%1</source>
        <translation>Master&apos;s play: %1</translation>
    </message>
</context>
<context>
    <name>yamagara::MonthResult</name>
    <message>
        <source>内訳</source>
        <translation>Details</translation>
    </message>
    <message>
        <source>今月の得点の内訳を表示する</source>
        <translation>Show how this month&apos;s score is made up</translation>
    </message>
    <message>
        <source>%1の内訳</source>
        <translation>%1: details</translation>
    </message>
    <message>
        <source>今月の得点</source>
        <translation>This month&apos;s score</translation>
    </message>
</context>
<context>
    <name>yamagara::ReplayWindow</name>
    <message>
        <source>振り返り</source>
        <translation>Look back</translation>
    </message>
    <message>
        <source>対局の流れ</source>
        <translation>Course of the game</translation>
    </message>
    <message>
        <source>すべての手札を表にする</source>
        <translation>Show every hand face up</translation>
    </message>
    <message>
        <source>ここから打ち直す</source>
        <translation>Play on from here</translation>
    </message>
    <message>
        <source>この場面から（人間の手番ではその手番の初めから）、同じ手札・場札・山札で練習のゲームを始めます（記録室の記録には残りません）</source>
        <translation>Starts a practice game from this moment (from the start of the turn on one of your own turns) with the same hands, field and stock (it is not added to the records)</translation>
    </message>
    <message>
        <source>この対局の記録は振り返れません。
%1
%2</source>
        <translation>This game&apos;s record cannot be looked back on.
%1
%2</translation>
    </message>
    <message>
        <source>%1 の対局</source>
        <translation>The game of %1</translation>
    </message>
    <message>
        <source>（練習）</source>
        <translation>(practice)</translation>
    </message>
    <message>
        <source>（名人の手を表示）</source>
        <translation>(Master&apos;s hint shown)</translation>
    </message>
    <message>
        <source>注意</source>
        <translation>Caution</translation>
    </message>
    <message>
        <source>札が動いている間は打ち直せません。</source>
        <translation>You cannot play on from here while cards are moving.</translation>
    </message>
    <message>
        <source>現在ゲームが進行中です。
OKを選択すると、このゲームに関するデータをすべて破棄して、練習のゲームを行います。
よろしいですか？</source>
        <translation>A game is in progress.
Choose OK to discard everything about this game and play a practice game.
Are you sure?</translation>
    </message>
    <message>
        <source>名人の評価</source>
        <translation>Master&apos;s verdict</translation>
    </message>
</context>
<context>
    <name>yamagara::VerdictPanel</name>
    <message>
        <source>名人の評価</source>
        <translation>Master&apos;s verdict</translation>
    </message>
    <message>
        <source>評価の進み具合</source>
        <translation>Progress of the verdict</translation>
    </message>
    <message>
        <source>中止</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>評価を中止</source>
        <translation>Cancel the verdict</translation>
    </message>
    <message>
        <source>最善：最善の手との差が見積もりの誤差の範囲内&#x3000;緩手：それを超える損失&#x3000;疑問手：%1点以上の損失&#x3000;悪手：%2点以上の損失&#x3000;運：月の結果－期待＋手放した点</source>
        <translation>Best: within the estimate&apos;s noise of the best play   Slack: a loss beyond that   Dubious: a loss of %1 points or more   Blunder: a loss of %2 points or more   Luck: the month&apos;s result less its expectation plus the points given away</translation>
    </message>
    <message>
        <source>月</source>
        <translation>Month</translation>
    </message>
    <message>
        <source>手</source>
        <translation>Turn</translation>
    </message>
    <message>
        <source>選んだ札</source>
        <translation>Card chosen</translation>
    </message>
    <message>
        <source>最善の札</source>
        <translation>Best card</translation>
    </message>
    <message>
        <source>損失</source>
        <translation>Loss</translation>
    </message>
    <message>
        <source>評価</source>
        <translation>Mark</translation>
    </message>
    <message>
        <source>選択ごとの評価</source>
        <translation>Verdict on each choice</translation>
    </message>
    <message>
        <source>結果</source>
        <translation>Result</translation>
    </message>
    <message>
        <source>期待</source>
        <translation>Expected</translation>
    </message>
    <message>
        <source>手放した点</source>
        <translation>Points given away</translation>
    </message>
    <message>
        <source>運</source>
        <translation>Luck</translation>
    </message>
    <message>
        <source>月ごとの評価</source>
        <translation>Verdict month by month</translation>
    </message>
    <message>
        <source>評価を中止しました</source>
        <translation>The verdict was cancelled</translation>
    </message>
    <message>
        <source>対局のファイルを読めません</source>
        <translation>The game&apos;s file cannot be read</translation>
    </message>
    <message>
        <source>名人が評価しています…</source>
        <translation>The Master is judging the game…</translation>
    </message>
    <message>
        <source>この対局は評価できません（%1）</source>
        <translation>This game cannot be judged (%1)</translation>
    </message>
    <message>
        <source>名人の評価：%1</source>
        <translation>Master&apos;s verdict: %1</translation>
    </message>
    <message>
        <source>選択 %1回&#x3000;手放した点 %2&#x3000;運 %8&#x3000;最善 %3&#x3000;緩手 %4&#x3000;疑問手 %5&#x3000;悪手 %6&#x3000;最終得点 %7点</source>
        <translation>%1 choices   points given away %2   luck %8   best %3   slack %4   dubious %5   blunder %6   final score %7</translation>
    </message>
    <message>
        <source>%1：期待 %2点（±%3）</source>
        <translation>%1: expects %2 points (±%3)</translation>
    </message>
    <message>
        <source>%1を取る</source>
        <translation>take %1</translation>
    </message>
    <message>
        <source>月</source>
        <comment>short column title; the whole title is its tooltip</comment>
        <translation>Mo.</translation>
    </message>
    <message>
        <source>手</source>
        <comment>short column title; the whole title is its tooltip</comment>
        <translation>Turn</translation>
    </message>
    <message>
        <source>選んだ札</source>
        <comment>short column title; the whole title is its tooltip</comment>
        <translation>Chosen</translation>
    </message>
    <message>
        <source>最善の札</source>
        <comment>short column title; the whole title is its tooltip</comment>
        <translation>Best</translation>
    </message>
    <message>
        <source>損失</source>
        <comment>short column title; the whole title is its tooltip</comment>
        <translation>Loss</translation>
    </message>
    <message>
        <source>評価</source>
        <comment>short column title; the whole title is its tooltip</comment>
        <translation>Mark</translation>
    </message>
    <message>
        <source>結果</source>
        <comment>short column title; the whole title is its tooltip</comment>
        <translation>Result</translation>
    </message>
    <message>
        <source>期待</source>
        <comment>short column title; the whole title is its tooltip</comment>
        <translation>Expected</translation>
    </message>
    <message>
        <source>手放した点</source>
        <comment>short column title; the whole title is its tooltip</comment>
        <translation>Given away</translation>
    </message>
    <message>
        <source>運</source>
        <comment>short column title; the whole title is its tooltip</comment>
        <translation>Luck</translation>
    </message>
</context>
</TS>
