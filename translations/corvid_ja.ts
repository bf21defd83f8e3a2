<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja">
<context>
    <name>corvid::Text</name>
    <message>
        <source>parameter</source>
        <translation>パラメーター</translation>
    </message>
    <message>
        <source>%1 takes %2: %3</source>
        <translation>%1 は %2 です: %3</translation>
    </message>
    <message>
        <source>a level from 0 to 1023</source>
        <translation>0〜1023 のレベル</translation>
    </message>
    <message>
        <source>a step from 0 to %1</source>
        <translation>0〜%1 のステップ</translation>
    </message>
    <message>
        <source>a pitch from -12 to +12</source>
        <translation>-12〜+12 のピッチ</translation>
    </message>
    <message>
        <source>on or off</source>
        <translation>オンまたはオフ</translation>
    </message>
    <message>
        <source>%1 %2: %3</source>
        <translation>%1 %2: %3</translation>
    </message>
    <message>
        <source>Dry</source>
        <translation>ドライ</translation>
    </message>
    <message>
        <source>Sub Mix</source>
        <translation>サブ・ミックス</translation>
    </message>
    <message>
        <source>-1 Oct</source>
        <translation>-1 Oct</translation>
    </message>
    <message>
        <source>-2 Oct</source>
        <translation>-2 Oct</translation>
    </message>
    <message>
        <source>Wave</source>
        <translation>波形</translation>
    </message>
    <message>
        <source>Low Pass</source>
        <translation>ローパス</translation>
    </message>
    <message>
        <source>High Pass</source>
        <translation>ハイパス</translation>
    </message>
    <message>
        <source>1st Harmonic</source>
        <translation>第1倍音</translation>
    </message>
    <message>
        <source>Split</source>
        <translation>スプリット</translation>
    </message>
    <message>
        <source>Range</source>
        <translation>レンジ</translation>
    </message>
    <message>
        <source>Input Level</source>
        <translation>入力レベル</translation>
    </message>
    <message>
        <source>1st Harmonic Pitch</source>
        <translation>第1倍音のピッチ</translation>
    </message>
    <message>
        <source>Wave Clip</source>
        <translation>波形クリップ</translation>
    </message>
    <message>
        <source>Dominant Note Cut</source>
        <translation>主音カット</translation>
    </message>
    <message>
        <source>High Notes Cut</source>
        <translation>高音カット</translation>
    </message>
    <message>
        <source>Not sent: %1</source>
        <translation>送信していません: %1</translation>
    </message>
    <message>
        <source>Platform: the system&apos;s own look</source>
        <translation>プラットフォーム: システム標準の外観</translation>
    </message>
    <message>
        <source>Night: dark grey with teal</source>
        <translation>ナイト: ダークグレーとティール</translation>
    </message>
    <message>
        <source>High contrast: black, white and yellow</source>
        <translation>ハイコントラスト: 黒、白、黄</translation>
    </message>
    <message>
        <source>Workbench: warm paper and copper</source>
        <translation>ワークベンチ: 温かみのある紙と銅</translation>
    </message>
    <message>
        <source>Stage: deep blue with sharp edges</source>
        <translation>ステージ: 深い青とシャープな縁</translation>
    </message>
    <message>
        <source>Amplifier: black tolex and brass</source>
        <translation>アンプ: 黒いトーレックスと真鍮</translation>
    </message>
    <message>
        <source>Enclosure: olive steel and orange LEDs</source>
        <translation>筐体: オリーブ色の鋼とオレンジの LED</translation>
    </message>
    <message>
        <source>Terminal: amber on black</source>
        <translation>ターミナル: 黒地に琥珀色</translation>
    </message>
    <message>
        <source>Error loading file: %1</source>
        <translation>ファイルを読み込めません: %1</translation>
    </message>
    <message>
        <source>line</source>
        <translation>行</translation>
    </message>
    <message>
        <source>La&amp;yout</source>
        <translation>レイアウト(&amp;Y)</translation>
    </message>
    <message>
        <source>&amp;Studio</source>
        <translation>スタジオ(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Classic</source>
        <translation>クラシック(&amp;C)</translation>
    </message>
    <message>
        <source>L&amp;anguage</source>
        <translation>言語(&amp;A)</translation>
    </message>
    <message>
        <source>System</source>
        <translation>システム</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>ツール</translation>
    </message>
    <message>
        <source>Soun&amp;d</source>
        <translation>サウンド(&amp;D)</translation>
    </message>
    <message>
        <source>Co&amp;mpare</source>
        <translation>比較(&amp;M)</translation>
    </message>
    <message>
        <source>Histor&amp;y</source>
        <translation>履歴(&amp;Y)</translation>
    </message>
    <message>
        <source>Tuning Fi&amp;lters</source>
        <translation>チューニング・フィルター(&amp;L)</translation>
    </message>
    <message>
        <source>Presets</source>
        <translation>プリセット</translation>
    </message>
    <message>
        <source>Console</source>
        <translation>コンソール</translation>
    </message>
    <message>
        <source>&amp;Console</source>
        <translation>コンソール(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>表示(&amp;V)</translation>
    </message>
    <message>
        <source>&amp;Presets</source>
        <translation>プリセット(&amp;P)</translation>
    </message>
    <message>
        <source>Pedal</source>
        <translation>ペダル</translation>
    </message>
    <message>
        <source>No device found</source>
        <translation>デバイスが見つかりません</translation>
    </message>
    <message>
        <source>Co&amp;nnect</source>
        <translation>接続(&amp;N)</translation>
    </message>
    <message>
        <source>Opens or closes the pedal&apos;s port</source>
        <translation>ペダルのポートを開閉します</translation>
    </message>
    <message>
        <source>Algorit&amp;hm</source>
        <translation>アルゴリズム(&amp;H)</translation>
    </message>
    <message>
        <source>Algorithm</source>
        <translation>アルゴリズム</translation>
    </message>
    <message>
        <source>U&amp;pload</source>
        <translation>アップロード(&amp;P)</translation>
    </message>
    <message>
        <source>Uploads the chosen algorithm to the pedal</source>
        <translation>選んだアルゴリズムをペダルにアップロードします</translation>
    </message>
    <message>
        <source>&amp;Read from pedal</source>
        <translation>ペダルを読む(&amp;R)</translation>
    </message>
    <message>
        <source>Reads the pedal&apos;s values, assignments and tuning</source>
        <translation>ペダルの値、割り当て、チューニングを読み込みます</translation>
    </message>
    <message>
        <source>St&amp;ore in pedal</source>
        <translation>ペダルに保存(&amp;O)</translation>
    </message>
    <message>
        <source>Stores the values in the pedal, kept through a power cycle</source>
        <translation>値をペダルに保存します（電源を切っても残ります）</translation>
    </message>
    <message>
        <source>&amp;Assign…</source>
        <translation>割り当て(&amp;A)…</translation>
    </message>
    <message>
        <source>Puts the chosen parameters on the controls</source>
        <translation>選んだパラメーターをコントロールに割り当てます</translation>
    </message>
    <message>
        <source>Set foots&amp;witch mode</source>
        <translation>フットスイッチ(&amp;W)</translation>
    </message>
    <message>
        <source>Sends the short and long press choices</source>
        <translation>短押しと長押しの設定を送信します</translation>
    </message>
    <message>
        <source>Set tunin&amp;g</source>
        <translation>チューニング(&amp;G)</translation>
    </message>
    <message>
        <source>Sends the chosen tuning</source>
        <translation>選んだチューニングを送信します</translation>
    </message>
    <message>
        <source>Pedal:</source>
        <translation>ペダル:</translation>
    </message>
    <message>
        <source>Not connected</source>
        <translation>未接続</translation>
    </message>
    <message>
        <source>Upgrade mode</source>
        <translation>アップグレード・モード</translation>
    </message>
    <message>
        <source>Reading…</source>
        <translation>読み込み中…</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>接続済み</translation>
    </message>
    <message>
        <source>Serial %1</source>
        <translation>シリアル %1</translation>
    </message>
    <message>
        <source>The algorithm Upload sends</source>
        <translation>アップロードで送るアルゴリズム</translation>
    </message>
    <message>
        <source>The algorithm Upload sends; the pedal reported version %1</source>
        <translation>アップロードで送るアルゴリズム（ペダルの報告はバージョン %1）</translation>
    </message>
    <message>
        <source>Disco&amp;nnect</source>
        <translation>切断(&amp;N)</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>切断</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>接続</translation>
    </message>
    <message>
        <source>No pedal found</source>
        <translation>ペダルが見つかりません</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>ファイル(&amp;F)</translation>
    </message>
    <message>
        <source>&amp;Load Preset</source>
        <translation>プリセットを開く(&amp;L)</translation>
    </message>
    <message>
        <source>&amp;Save Preset</source>
        <translation>プリセットを保存(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Recent Presets</source>
        <translation>最近のプリセット(&amp;R)</translation>
    </message>
    <message>
        <source>&amp;Back Up Pedal…</source>
        <translation>ペダルをバックアップ(&amp;B)…</translation>
    </message>
    <message>
        <source>R&amp;estore Pedal…</source>
        <translation>ペダルを復元(&amp;E)…</translation>
    </message>
    <message>
        <source>&amp;History…</source>
        <translation>履歴(&amp;H)…</translation>
    </message>
    <message>
        <source>Co&amp;mpare…</source>
        <translation>比較(&amp;M)…</translation>
    </message>
    <message>
        <source>Load &amp;IR</source>
        <translation>IR を読み込む(&amp;I)</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>終了(&amp;Q)</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>編集(&amp;E)</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>元に戻す(&amp;U)</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>やり直す(&amp;R)</translation>
    </message>
    <message>
        <source>&amp;Connection</source>
        <translation>接続(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Scan</source>
        <translation>検索(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Connect</source>
        <translation>接続(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Disconnect</source>
        <translation>切断(&amp;D)</translation>
    </message>
    <message>
        <source>&amp;Settings</source>
        <translation>設定(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Look</source>
        <translation>外観(&amp;L)</translation>
    </message>
    <message>
        <source>&amp;MIDI</source>
        <translation>&amp;MIDI</translation>
    </message>
    <message>
        <source>&amp;Channel</source>
        <translation>チャンネル(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Enable All Parameters</source>
        <translation>すべてのパラメーターを有効にする(&amp;E)</translation>
    </message>
    <message>
        <source>&amp;Upload Tuning Data</source>
        <translation>チューニング・データをアップロード(&amp;U)</translation>
    </message>
    <message>
        <source>&amp;Note Cut</source>
        <translation>ノート・カット(&amp;N)</translation>
    </message>
    <message>
        <source>&amp;Tuning Filters</source>
        <translation>チューニング・フィルター(&amp;T)</translation>
    </message>
    <message>
        <source>Firmware &amp;Upgrade</source>
        <translation>ファームウェア更新(&amp;U)</translation>
    </message>
    <message>
        <source>Upgrade &amp;Mode</source>
        <translation>更新モード(&amp;M)</translation>
    </message>
    <message>
        <source>&amp;Start Firmware Upgrade</source>
        <translation>ファームウェア更新を開始(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Info</source>
        <translation>情報(&amp;I)</translation>
    </message>
    <message>
        <source>User &amp;Guide</source>
        <translation>ユーザーガイド(&amp;G)</translation>
    </message>
    <message>
        <source>&amp;Quick Start</source>
        <translation>クイックスタート(&amp;Q)</translation>
    </message>
    <message>
        <source>&amp;Support</source>
        <translation>サポート(&amp;S)</translation>
    </message>
    <message>
        <source>Show &amp;Update Message</source>
        <translation>更新の通知を表示(&amp;U)</translation>
    </message>
    <message>
        <source>Connection &amp;Doctor…</source>
        <translation>接続ドクター(&amp;D)…</translation>
    </message>
    <message>
        <source>Save Diagnostic &amp;Report…</source>
        <translation>診断レポートを保存(&amp;R)…</translation>
    </message>
    <message>
        <source>Error loading file %1: %2</source>
        <translation>ファイル %1 を読み込めません: %2</translation>
    </message>
    <message>
        <source>Preset Librar&amp;y…</source>
        <translation>プリセット・ライブラリ(&amp;Y)…</translation>
    </message>
    <message>
        <source>Export &amp;Gig Sheet…</source>
        <translation>ギグシートを書き出す(&amp;G)…</translation>
    </message>
    <message>
        <source>Controls and Footswitch</source>
        <translation>コントロールとフットスイッチ</translation>
    </message>
    <message>
        <source>What Controls I to IV and the remote footswitch change, and what a short and a long press of the footswitch do; Assign and Set Footswitch Mode send them</source>
        <translation>コントロール I〜IV と外部フットスイッチが変えるもの、フットスイッチの短押しと長押しの動作。割り当てとフットスイッチのモードで送信します</translation>
    </message>
    <message>
        <source>Bypass</source>
        <translation>バイパス</translation>
    </message>
    <message>
        <source>Change Preset</source>
        <translation>プリセット切替</translation>
    </message>
    <message>
        <source>Footswitch Short Press:</source>
        <translation>フットスイッチ短押し:</translation>
    </message>
    <message>
        <source>Footswitch Long Press:</source>
        <translation>フットスイッチ長押し:</translation>
    </message>
    <message>
        <source>Parameters</source>
        <translation>パラメーター</translation>
    </message>
    <message>
        <source>Voices</source>
        <translation>ボイス</translation>
    </message>
    <message>
        <source>The dry signal and the octave voices&apos; levels</source>
        <translation>ドライ信号とオクターブ音のレベル</translation>
    </message>
    <message>
        <source>Tone</source>
        <translation>トーン</translation>
    </message>
    <message>
        <source>The filters and the tracking range</source>
        <translation>フィルターとトラッキングのレンジ</translation>
    </message>
    <message>
        <source>Harmonic</source>
        <translation>倍音</translation>
    </message>
    <message>
        <source>The first harmonic&apos;s level and pitch</source>
        <translation>第1倍音のレベルとピッチ</translation>
    </message>
    <message>
        <source>The wave voice, its clipping and the split</source>
        <translation>波形ボイス、そのクリップとスプリット</translation>
    </message>
    <message>
        <source>Input</source>
        <translation>入力</translation>
    </message>
    <message>
        <source>The level into the octave effect; the dry signal keeps its own</source>
        <translation>オクターブ・エフェクトへの入力レベル（ドライ信号は別）</translation>
    </message>
    <message>
        <source>Tuning</source>
        <translation>チューニング</translation>
    </message>
    <message>
        <source>Chooses the notes the pedal cuts</source>
        <translation>ペダルがカットする音を選びます</translation>
    </message>
    <message>
        <source>Tracking</source>
        <translation>トラッキング</translation>
    </message>
    <message>
        <source>The guitar&apos;s tuning and the notes the tracking leaves out</source>
        <translation>ギターのチューニングとトラッキングが除外する音</translation>
    </message>
    <message>
        <source>Preset</source>
        <translation>プリセット</translation>
    </message>
    <message>
        <source>Preset:</source>
        <translation>プリセット:</translation>
    </message>
    <message>
        <source>edited</source>
        <translation>編集済み</translation>
    </message>
    <message>
        <source>The values differ from the preset&apos;s file</source>
        <translation>値がプリセットのファイルと異なります</translation>
    </message>
    <message>
        <source>Sa&amp;ve Changes to Preset</source>
        <translation>変更をプリセットに保存(&amp;V)</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Writes the values to the preset&apos;s file</source>
        <translation>値をプリセットのファイルに書き込みます</translation>
    </message>
    <message>
        <source>Save Preset in Library &amp;As…</source>
        <translation>ライブラリに名前を付けて保存(&amp;A)…</translation>
    </message>
    <message>
        <source>Save As…</source>
        <translation>名前を付けて保存…</translation>
    </message>
    <message>
        <source>Puts the values into the library under a name</source>
        <translation>値に名前を付けてライブラリに入れます</translation>
    </message>
    <message>
        <source>Rever&amp;t Preset</source>
        <translation>プリセットに戻す(&amp;T)</translation>
    </message>
    <message>
        <source>Revert</source>
        <translation>元に戻す</translation>
    </message>
    <message>
        <source>Loads the preset&apos;s file again (one undo step)</source>
        <translation>プリセットのファイルを読み込み直します（元に戻す 1 回分）</translation>
    </message>
    <message>
        <source>Saved %1</source>
        <translation>%1 を保存しました</translation>
    </message>
    <message>
        <source>Name of the preset:</source>
        <translation>プリセットの名前:</translation>
    </message>
    <message>
        <source>The Preset folder itself</source>
        <translation>Preset フォルダーそのもの</translation>
    </message>
    <message>
        <source>Save %1 into the bank:</source>
        <translation>%1 を保存するバンク:</translation>
    </message>
    <message>
        <source>Saved as %1</source>
        <translation>%1 として保存しました</translation>
    </message>
    <message>
        <source>Reverted to %1</source>
        <translation>%1 に戻しました</translation>
    </message>
    <message>
        <source>Preset Library</source>
        <translation>プリセット・ライブラリ</translation>
    </message>
    <message>
        <source>Search name, bank or tag</source>
        <translation>名前、バンク、タグで検索</translation>
    </message>
    <message>
        <source>Search presets</source>
        <translation>プリセットを検索</translation>
    </message>
    <message>
        <source>Order</source>
        <translation>並び順</translation>
    </message>
    <message>
        <source>By name</source>
        <translation>名前順</translation>
    </message>
    <message>
        <source>Newest first</source>
        <translation>新しい順</translation>
    </message>
    <message>
        <source>Favourites</source>
        <translation>お気に入り</translation>
    </message>
    <message>
        <source>Audition</source>
        <translation>試聴</translation>
    </message>
    <message>
        <source>The arrow keys load the next or previous preset at once</source>
        <translation>矢印キーで次または前のプリセットをすぐに読み込みます</translation>
    </message>
    <message>
        <source>Enter or a double click loads the preset</source>
        <translation>Enter またはダブルクリックでプリセットを読み込みます</translation>
    </message>
    <message>
        <source>The chosen preset&apos;s values</source>
        <translation>選んだプリセットの値</translation>
    </message>
    <message>
        <source>Choose a preset to see its values here, beside the editor&apos;s.</source>
        <translation>プリセットを選ぶと、その値がエディターの値と並んでここに表示されます。</translation>
    </message>
    <message>
        <source>No presets yet. File → Save Preset keeps the pedal&apos;s values here; each folder inside the Preset folder is a bank.</source>
        <translation>プリセットはまだありません。ファイル → プリセットを保存 でペダルの値がここに保存されます。Preset フォルダー内の各フォルダーがバンクです。</translation>
    </message>
    <message>
        <source>No preset matches.</source>
        <translation>一致するプリセットはありません。</translation>
    </message>
    <message>
        <source>&amp;Load</source>
        <translation>読み込む(&amp;L)</translation>
    </message>
    <message>
        <source>&amp;Add to Setlist</source>
        <translation>セットリストに追加(&amp;A)</translation>
    </message>
    <message>
        <source>&amp;New Setlist…</source>
        <translation>新しいセットリスト(&amp;N)…</translation>
    </message>
    <message>
        <source>Take the &amp;Star Away</source>
        <translation>お気に入りから外す(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Star</source>
        <translation>お気に入り(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Tags…</source>
        <translation>タグ(&amp;T)…</translation>
    </message>
    <message>
        <source>Tags of %1, separated by commas:</source>
        <translation>%1 のタグ（カンマ区切り）:</translation>
    </message>
    <message>
        <source>&amp;Rename…</source>
        <translation>名前を変更(&amp;R)…</translation>
    </message>
    <message>
        <source>New name of %1:</source>
        <translation>%1 の新しい名前:</translation>
    </message>
    <message>
        <source>D&amp;uplicate</source>
        <translation>複製(&amp;U)</translation>
    </message>
    <message>
        <source>&amp;Move to Bank…</source>
        <translation>バンクへ移動(&amp;M)…</translation>
    </message>
    <message>
        <source>Move %1 to the bank (empty: the Preset folder itself):</source>
        <translation>%1 を移動するバンク（空欄: Preset フォルダーそのもの）:</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>削除(&amp;D)</translation>
    </message>
    <message>
        <source>Move %1 to the trash?</source>
        <translation>%1 をゴミ箱に移動しますか?</translation>
    </message>
    <message>
        <source>&amp;New Bank…</source>
        <translation>新しいバンク(&amp;N)…</translation>
    </message>
    <message>
        <source>Name of the new bank:</source>
        <translation>新しいバンクの名前:</translation>
    </message>
    <message>
        <source>&amp;Import Preset…</source>
        <translation>プリセットを取り込む(&amp;I)…</translation>
    </message>
    <message>
        <source>Import &amp;Folder…</source>
        <translation>フォルダーを取り込む(&amp;F)…</translation>
    </message>
    <message>
        <source>&amp;Export Bank…</source>
        <translation>バンクを書き出す(&amp;E)…</translation>
    </message>
</context>
<context>
    <name>corvid::Text::Text</name>
    <message>
        <source>Bypass</source>
        <translation>バイパス</translation>
    </message>
    <message>
        <source>Change Preset</source>
        <translation>プリセット切替</translation>
    </message>
</context>
</TS>
