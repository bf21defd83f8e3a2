<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja">
<context>
    <name>Text</name>
    <message>
        <source>Imported %1 into %2: new %3, replaced %4, kept as they were %5, the same already %6</source>
        <translation>%1 を %2 に読み込みました: 新規 %3、置き換え %4、そのまま残した %5、同じだった %6</translation>
    </message>
    <message>
        <source>Not imported (they would land outside the data folder):</source>
        <translation>読み込まなかったもの (データフォルダーの外に出てしまうため):</translation>
    </message>
    <message>
        <source>These files differ from the archive&apos;s:
%1Replace them with the archive&apos;s?</source>
        <translation>次のファイルはアーカイブのものと異なります:
%1アーカイブのもので置き換えますか?</translation>
    </message>
</context>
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
    <message>
        <source>Firmware upgrade failed: %1: %2</source>
        <translation>ファームウェアの更新に失敗しました: %1: %2</translation>
    </message>
    <message>
        <source>The pedal did not answer within %1 s of its restart. If it waits in its bootloader, start the upgrade again; if not, unplug it, plug it in again and press Request.</source>
        <translation>ペダルが再起動後 %1 秒以内に応答しませんでした。ブートローダーで待機していれば更新をやり直し、そうでなければ抜き差ししてから Request を押してください。</translation>
    </message>
    <message>
        <source>The pedal restarted with firmware %1, not %2</source>
        <translation>ペダルは %2 ではなくファームウェア %1 で再起動しました</translation>
    </message>
    <message>
        <source>Firmware %1 is running</source>
        <translation>ファームウェア %1 が動作しています</translation>
    </message>
    <message>
        <source>Firmware upgrade failed: block %1 at 0x%2 reads back different from the image</source>
        <translation>ファームウェアの更新に失敗しました: 0x%2 のブロック %1 の読み返しがイメージと違います</translation>
    </message>
    <message>
        <source>This bootloader belongs to another device (ID 0x%1); nothing was erased</source>
        <translation>このブートローダーは別のデバイスのものです (ID 0x%1)。何も消去していません</translation>
    </message>
    <message>
        <source>Nothing was read from this pedal since the editor started, so its settings cannot be kept in the history before the upgrade. Upgrade anyway?</source>
        <translation>エディターの起動後、このペダルから何も読み込んでいないため、更新前にその設定を履歴に保存できません。それでも更新しますか？</translation>
    </message>
    <message>
        <source>The flash refused the first block although it was erased: it is write-protected. The editor cannot lift the protection; the pedal&apos;s maker can.</source>
        <translation>消去したにもかかわらず、フラッシュが最初のブロックを拒否しました。書き込み保護されています。エディターでは保護を解除できません。ペダルのメーカーなら解除できます。</translation>
    </message>
    <message>
        <source>The upgrade did not finish. The pedal waits in its bootloader; start the upgrade again — the bootloader cannot be erased, so this always works.</source>
        <translation>更新が終わりませんでした。ペダルはブートローダーで待機しています。もう一度更新を始めてください。ブートローダーは消去できないので、必ず成功します。</translation>
    </message>
    <message>
        <source>The pedal answers only as its bootloader: an upgrade did not finish. Start the upgrade again — the bootloader cannot be erased, so this always works.</source>
        <translation>ペダルがブートローダーとしてしか応答しません。更新が終わっていません。もう一度更新を始めてください。ブートローダーは消去できないので、必ず成功します。</translation>
    </message>
    <message>
        <source>Firmware Upgrade Complete, device will now restart</source>
        <translation>ファームウェアの更新が完了しました。デバイスを再起動します</translation>
    </message>
    <message>
        <source>%1 found, click Connect</source>
        <translation>%1 が見つかりました。「接続」をクリックしてください</translation>
    </message>
    <message>
        <source>This parameter is currently assigned and cannot be controlled from here</source>
        <translation>このパラメーターは割り当て中のため、ここでは操作できません</translation>
    </message>
    <message>
        <source>These parameters are currently assigned and cannot be controlled from here: </source>
        <translation>これらのパラメーターは割り当て中のため、ここでは操作できません: </translation>
    </message>
    <message>
        <source>Make sure you have uploaded a tuning before setting this parameter</source>
        <translation>このパラメーターを設定する前に、チューニングをアップロードしてください</translation>
    </message>
    <message>
        <source>No tuning selected, Select a tuning before assigning this parameter</source>
        <translation>チューニングが選ばれていません。このパラメーターを割り当てる前にチューニングを選んでください</translation>
    </message>
    <message>
        <source>This tuning has not been implemented yet :( But feel free to get in touch to speed up!</source>
        <translation>このチューニングはまだ使えません :( ご連絡いただければ早まります！</translation>
    </message>
    <message>
        <source>Error saving file: %1</source>
        <translation>ファイルの保存でエラー: %1</translation>
    </message>
    <message>
        <source>Nothing was read from the pedal in this connection, so nothing is recorded before it is changed</source>
        <translation>この接続ではペダルから何も読み込んでいないため、変更前の状態は記録されません</translation>
    </message>
    <message>
        <source>File saved successfully: %1</source>
        <translation>ファイルを保存しました: %1</translation>
    </message>
    <message>
        <source>No preset was loaded or saved.</source>
        <translation>プリセットはまだ読み込みも保存もされていません。</translation>
    </message>
    <message>
        <source>File loaded successfully: %1</source>
        <translation>ファイルを読み込みました: %1</translation>
    </message>
    <message>
        <source>Load the preset %1?</source>
        <translation>プリセット %1 を読み込みますか？</translation>
    </message>
    <message>
        <source>%1 changed since it was loaded. Replace it with the editor&apos;s values?</source>
        <translation>%1 は読み込み後に変更されています。エディターの値で置き換えますか？</translation>
    </message>
    <message>
        <source>%1 exists. Replace it?</source>
        <translation>%1 は既にあります。置き換えますか？</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>情報</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>エラー</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>質問</translation>
    </message>
    <message>
        <source>Firmware Upgrade</source>
        <translation>ファームウェア更新</translation>
    </message>
    <message>
        <source>Firmware image</source>
        <translation>ファームウェアイメージ</translation>
    </message>
    <message>
        <source>Choose the firmware</source>
        <translation>ファームウェアを選ぶ</translation>
    </message>
    <message>
        <source>Upgrade Firmware</source>
        <translation>ファームウェアを更新</translation>
    </message>
    <message>
        <source>Blocks written</source>
        <translation>書き込んだブロック</translation>
    </message>
    <message>
        <source>Bootloader path</source>
        <translation>ブートローダーの経路</translation>
    </message>
    <message>
        <source>How the upgrade talks to the bootloader</source>
        <translation>更新がブートローダーと通信する方法</translation>
    </message>
    <message>
        <source>block %v of %m</source>
        <translation>ブロック %v / %m</translation>
    </message>
    <message>
        <source>checked %v of %m</source>
        <translation>確認 %v / %m</translation>
    </message>
    <message>
        <source>Blocks checked</source>
        <translation>確認したブロック</translation>
    </message>
    <message>
        <source>Gig View</source>
        <translation>ライブ表示</translation>
    </message>
    <message>
        <source>Space, Right, Down or Page Down loads the next preset; Left, Up or Page Up the previous</source>
        <translation>スペース、右、下、Page Down で次のプリセット、左、上、Page Up で前のプリセットを読み込みます</translation>
    </message>
    <message>
        <source>Space, → or Page Down: next preset    ← or Page Up: previous    Escape: close</source>
        <translation>スペース、→、Page Down: 次のプリセット    ←、Page Up: 前へ    Esc: 閉じる</translation>
    </message>
    <message>
        <source>%1 (missing)</source>
        <translation>%1 (見つかりません)</translation>
    </message>
    <message>
        <source>Gig View – %1</source>
        <translation>ライブ表示 – %1</translation>
    </message>
    <message>
        <source>This setlist is empty.</source>
        <translation>このセットリストは空です。</translation>
    </message>
    <message>
        <source>Next: %1  ▶</source>
        <translation>次: %1  ▶</translation>
    </message>
    <message>
        <source>Last preset of the set</source>
        <translation>セットリスト最後のプリセット</translation>
    </message>
    <message>
        <source>First preset of the set</source>
        <translation>セットリスト最初のプリセット</translation>
    </message>
    <message>
        <source>◀  Previous: %1</source>
        <translation>◀  前: %1</translation>
    </message>
    <message>
        <source>Setlist</source>
        <translation>セットリスト</translation>
    </message>
    <message>
        <source>No setlists yet</source>
        <translation>なし</translation>
    </message>
    <message>
        <source>New…</source>
        <translation>新規…</translation>
    </message>
    <message>
        <source>New Setlist</source>
        <translation>新しいセットリスト</translation>
    </message>
    <message>
        <source>Make an empty setlist</source>
        <translation>空のセットリストを作ります</translation>
    </message>
    <message>
        <source>The setlist on stage: Space or Page Down loads the next preset</source>
        <translation>ステージでのセットリスト: スペースか Page Down で次のプリセットを読み込みます</translation>
    </message>
    <message>
        <source>The setlist&apos;s presets in order</source>
        <translation>セットリストのプリセット（順番どおり）</translation>
    </message>
    <message>
        <source>Drag presets here from the list above, or drag to reorder; Delete takes one out</source>
        <translation>上の一覧からここへプリセットをドラッグ、またはドラッグで並べ替え。Delete で外します</translation>
    </message>
    <message>
        <source>Name of the new setlist:</source>
        <translation>新しいセットリストの名前:</translation>
    </message>
    <message>
        <source>&amp;Take Out of the Setlist</source>
        <translation>セットリストから外す(&amp;T)</translation>
    </message>
    <message>
        <source>Compare</source>
        <translation>比較</translation>
    </message>
    <message>
        <source>Values side by side</source>
        <translation>値の並列表示</translation>
    </message>
    <message>
        <source>No file chosen</source>
        <translation>ファイルが選ばれていません</translation>
    </message>
    <message>
        <source>Choose File…</source>
        <translation>ファイルを選ぶ…</translation>
    </message>
    <message>
        <source>Load Pedal into Editor</source>
        <translation>ペダルをエディターに読み込む</translation>
    </message>
    <message>
        <source>Load File into Editor</source>
        <translation>ファイルをエディターに読み込む</translation>
    </message>
    <message>
        <source>Parameter</source>
        <translation>パラメーター</translation>
    </message>
    <message>
        <source>Editor</source>
        <translation>エディター</translation>
    </message>
    <message>
        <source>File</source>
        <translation>ファイル</translation>
    </message>
    <message>
        <source>Nothing to compare with yet: Request reads the pedal, Choose File… adds a preset or backup.</source>
        <translation>まだ比較するものがありません。Request でペダルを読み込み、「ファイルを選ぶ…」でプリセットかバックアップを加えます。</translation>
    </message>
    <message>
        <source>History</source>
        <translation>履歴</translation>
    </message>
    <message>
        <source>Kept states of the pedal</source>
        <translation>保存されたペダルの状態</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>復元</translation>
    </message>
    <message>
        <source>Time (UTC)</source>
        <translation>時刻 (UTC)</translation>
    </message>
    <message>
        <source>Before</source>
        <translation>直前の操作</translation>
    </message>
    <message>
        <source>Changed since the one before</source>
        <translation>前回からの変更</translation>
    </message>
    <message>
        <source>(the first kept)</source>
        <translation>（最初の保存）</translation>
    </message>
    <message>
        <source>nothing</source>
        <translation>なし</translation>
    </message>
    <message>
        <source>Kept in %1</source>
        <translation>保存先: %1</translation>
    </message>
    <message>
        <source>Nothing kept yet: the pedal&apos;s state is kept here before each change that overwrites it</source>
        <translation>まだ何も保存されていません。ペダルの状態は、上書きする変更の前にここへ保存されます</translation>
    </message>
    <message>
        <source>No Tuning Selected</source>
        <translation>なし</translation>
    </message>
    <message>
        <source>Standard EADGBE</source>
        <translation>スタンダード EADGBE</translation>
    </message>
    <message>
        <source>Drop D (DADGBE)</source>
        <translation>ドロップ D (DADGBE)</translation>
    </message>
    <message>
        <source>pass</source>
        <translation>合格</translation>
    </message>
    <message>
        <source>warn</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>fail</source>
        <translation>失敗</translation>
    </message>
    <message>
        <source>Connection Doctor</source>
        <translation>接続ドクター</translation>
    </message>
    <message>
        <source>Checks of the connection</source>
        <translation>接続のチェック</translation>
    </message>
    <message>
        <source>&amp;Run Again</source>
        <translation>再実行(&amp;R)</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>コピー(&amp;C)</translation>
    </message>
    <message>
        <source>Copies the findings, for a message to support</source>
        <translation>サポートへの連絡用に結果をコピーします</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>状態</translation>
    </message>
    <message>
        <source>Check</source>
        <translation>チェック</translation>
    </message>
    <message>
        <source>Cause and fix</source>
        <translation>原因と対処</translation>
    </message>
    <message>
        <source>Fix: %1</source>
        <translation>対処: %1</translation>
    </message>
    <message numerus="yes">
        <source>%n of %1 checks failed: the fix is beside each.</source>
        <translation>
            <numerusform>%1 件中 %n 件のチェックが失敗しました。対処はそれぞれの横にあります。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Every check passed or warned (%n warnings).</source>
        <translation>
            <numerusform>すべてのチェックが合格または警告でした（警告 %n 件）。</numerusform>
        </translation>
    </message>
    <message>
        <source>Every check passed.</source>
        <translation>すべてのチェックに合格しました。</translation>
    </message>
    <message>
        <source>Note Cut</source>
        <translation>ノート・カット</translation>
    </message>
    <message>
        <source>Get</source>
        <translation>取得</translation>
    </message>
    <message>
        <source>Reading the notes back from the pedal is not available</source>
        <translation>ペダルからノートを読み戻すことはできません</translation>
    </message>
    <message>
        <source>Tuning Filters</source>
        <translation>チューニング・フィルター</translation>
    </message>
    <message>
        <source>Gain of the note filters against frequency</source>
        <translation>周波数に対するノート・フィルターのゲイン</translation>
    </message>
    <message>
        <source>&amp;Filters:</source>
        <translation>フィルター(&amp;F):</translation>
    </message>
    <message>
        <source>&amp;Tuning:</source>
        <translation>チューニング(&amp;T):</translation>
    </message>
    <message>
        <source>%1 string</source>
        <translation>%1 弦</translation>
    </message>
    <message>
        <source>No tuning selected: no strings to mark</source>
        <translation>チューニングが選ばれていないため、示す弦はありません</translation>
    </message>
    <message>
        <source>Deepest cut at each open string:</source>
        <translation>各開放弦での最も深いカット:</translation>
    </message>
    <message>
        <source>Frequency (Hz)</source>
        <translation>周波数 (Hz)</translation>
    </message>
    <message>
        <source>Gain (dB)</source>
        <translation>ゲイン (dB)</translation>
    </message>
    <message>
        <source>Set on the pedal itself; shown here as last read.</source>
        <translation>ペダル本体で設定します。ここには最後に読み込んだ値を表示します。</translation>
    </message>
    <message>
        <source>Presets and backups (*.txt *.json)</source>
        <translation>プリセットとバックアップ (*.txt *.json)</translation>
    </message>
    <message>
        <source>Setlist: %1</source>
        <translation>セットリスト: %1</translation>
    </message>
    <message>
        <source>Bank: %1</source>
        <translation>バンク: %1</translation>
    </message>
    <message>
        <source>No setlists and no presets yet: a gig sheet needs one of them.</source>
        <translation>セットリストもプリセットもまだありません。ギグシートにはどちらかが必要です。</translation>
    </message>
    <message>
        <source>Print the gig sheet of:</source>
        <translation>ギグシートを印刷する対象:</translation>
    </message>
    <message>
        <source>Export Gig Sheet</source>
        <translation>ギグシートを書き出す</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>PDF ファイル (*.pdf)</translation>
    </message>
    <message>
        <source>%1 pedals are connected. Which one shall the editor open?</source>
        <translation>%1 台のペダルが接続されています。どれを開きますか？</translation>
    </message>
    <message>
        <source>%1 pedals found: Connection → Connect opens the last one found</source>
        <translation>%1 台のペダルが見つかりました。接続 → 接続 で最後に見つかったものを開きます</translation>
    </message>
    <message>
        <source>Upgrade path: %1</source>
        <translation>更新の経路: %1</translation>
    </message>
    <message>
        <source>Raw value: 0x%1</source>
        <translation>生の値: 0x%1</translation>
    </message>
    <message>
        <source>None loaded</source>
        <translation>なし</translation>
    </message>
    <message>
        <source>Resource %1 not found</source>
        <translation>リソース %1 が見つかりません</translation>
    </message>
    <message>
        <source>Error loading resource: %1</source>
        <translation>リソースの読み込みでエラー: %1</translation>
    </message>
    <message>
        <source>Upload the selected algorithm?</source>
        <translation>選んだアルゴリズムをアップロードしますか？</translation>
    </message>
    <message>
        <source>Not a valid hexadecimal message: %1</source>
        <translation>有効な16進メッセージではありません: %1</translation>
    </message>
    <message>
        <source>Cannot read %1: %2</source>
        <translation>%1 を読めません: %2</translation>
    </message>
    <message>
        <source>Not a valid WAV file: %1</source>
        <translation>有効な WAV ファイルではありません: %1</translation>
    </message>
    <message>
        <source>Too few samples: the file has %1, %2 takes %3</source>
        <translation>サンプルが足りません。ファイルは %1、%2 には %3 必要です</translation>
    </message>
    <message>
        <source>Selected file data:<byte value="xd"/>
Name: %1<byte value="xd"/>
Size: %2<byte value="xd"/>
Sample rate: %3<byte value="xd"/>
Bits per sample: %4</source>
        <translation>選んだファイルの情報:<byte value="xd"/>
名前: %1<byte value="xd"/>
サイズ: %2<byte value="xd"/>
サンプリングレート: %3<byte value="xd"/>
ビット深度: %4</translation>
    </message>
    <message>
        <source>Connection to bootloader failed</source>
        <translation>ブートローダーへの接続に失敗しました</translation>
    </message>
    <message>
        <source>Connection to bootloader succeeded, ready for firmware upgrade</source>
        <translation>ブートローダーに接続しました。ファームウェアを更新できます</translation>
    </message>
    <message>
        <source>Error loading parameter addresses: %1</source>
        <translation>パラメーターのアドレスの読み込みでエラー: %1</translation>
    </message>
    <message>
        <source>Save Parameters to pedal?</source>
        <translation>パラメーターをペダルに保存しますか？</translation>
    </message>
    <message>
        <source>Upload Assignments?</source>
        <translation>割り当てをアップロードしますか？</translation>
    </message>
    <message>
        <source>The backup was made with algorithm version %1; the pedal has %2. Restore anyway?</source>
        <translation>バックアップはアルゴリズムのバージョン %1 で作られました。ペダルは %2 です。それでも復元しますか？</translation>
    </message>
    <message>
        <source>The pedal differs from the backup after the restore:</source>
        <translation>復元後、ペダルがバックアップと異なります:</translation>
    </message>
    <message>
        <source>The pedal&apos;s history could not be written: %1</source>
        <translation>ペダルの履歴を書き込めませんでした: %1</translation>
    </message>
    <message>
        <source>Upload Tuning Data?</source>
        <translation>チューニングデータをアップロードしますか？</translation>
    </message>
    <message>
        <source>Set new tuning?</source>
        <translation>新しいチューニングを設定しますか？</translation>
    </message>
    <message>
        <source>Error: %1</source>
        <translation>エラー: %1</translation>
    </message>
    <message>
        <source>No update available</source>
        <translation>更新はありません</translation>
    </message>
    <message>
        <source>Open the firmware upgrade now?</source>
        <translation>今すぐファームウェア更新を開きますか？</translation>
    </message>
    <message>
        <source>No recent presets</source>
        <translation>最近のプリセットはありません</translation>
    </message>
    <message>
        <source>Back up the pedal&apos;s settings first?</source>
        <translation>先にペダルの設定をバックアップしますか？</translation>
    </message>
    <message>
        <source>Pedal restored from: %1</source>
        <translation>ペダルを復元しました: %1</translation>
    </message>
    <message>
        <source>Save Diagnostic Report</source>
        <translation>診断レポートを保存</translation>
    </message>
    <message>
        <source>Text files (*.txt)</source>
        <translation>テキストファイル (*.txt)</translation>
    </message>
    <message>
        <source>Editor Version: </source>
        <translation>エディターのバージョン: </translation>
    </message>
    <message>
        <source>Device Serial: </source>
        <translation>シリアル番号: </translation>
    </message>
    <message>
        <source>New version available:</source>
        <translation>新しいバージョンがあります:</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>オプション</translation>
    </message>
    <message>
        <source>this text; COMMAND --help tells about one command</source>
        <translation>この説明。COMMAND --help で各コマンドの説明</translation>
    </message>
    <message>
        <source>the editor&apos;s version</source>
        <translation>エディターのバージョン</translation>
    </message>
    <message>
        <source>list the serial port PATH as one more pedal (repeatable)</source>
        <translation>シリアルポート PATH をペダルとして追加（繰り返し可）</translation>
    </message>
    <message>
        <source>use the built-in emulated pedal (in its bootloader); it starts afresh every run</source>
        <translation>内蔵のエミュレート・ペダルを使う（bootloader でブートローダー）。毎回初期状態から</translation>
    </message>
    <message>
        <source>print the result as JSON</source>
        <translation>結果を JSON で出す</translation>
    </message>
    <message>
        <source>print the debug console&apos;s lines on stderr</source>
        <translation>デバッグ・コンソールの行を stderr に出す</translation>
    </message>
    <message>
        <source>no progress bars</source>
        <translation>進行バーを出さない</translation>
    </message>
    <message>
        <source>speak en, it, de, fr, es or ja (default: LANG); --json is the same in all</source>
        <translation>en、it、de、fr、es、ja で話す（既定: LANG）。--json はどれでも同じ</translation>
    </message>
    <message>
        <source>Exit status: 0 done, 1 the pedal, a file or the site failed, 2 usage.</source>
        <translation>終了コード: 0 完了、1 ペダル・ファイル・サイトの失敗、2 使い方の誤り。</translation>
    </message>
    <message>
        <source>Usage</source>
        <translation>使い方</translation>
    </message>
    <message>
        <source>Commands</source>
        <translation>コマンド</translation>
    </message>
    <message>
        <source>this text</source>
        <translation>この説明</translation>
    </message>
    <message>
        <source>put a parameter on a control</source>
        <translation>パラメーターをコントロールに割り当てる</translation>
    </message>
    <message>
        <source>Puts a parameter on a control and uploads the assignments. CONTROL is 1-4 (or I-IV)
or remote; PARAM a parameter that control offers, bypass or preset for the remote
footswitch, or none.</source>
        <translation>パラメーターをコントロールに割り当て、割り当てをアップロードします。CONTROL は 1-4（または I-IV）か remote、PARAM はそのコントロールが扱えるパラメーター、リモート・フットスイッチなら bypass か preset、または none。</translation>
    </message>
    <message>
        <source>1-4, I-IV or remote</source>
        <translation>1-4、I-IV または remote</translation>
    </message>
    <message>
        <source>a parameter the control offers, or none (alone: what it offers)</source>
        <translation>コントロールが扱えるパラメーター、または none（単独なら一覧）</translation>
    </message>
    <message>
        <source>everything the pedal holds, to a JSON file</source>
        <translation>ペダルの中身すべてを JSON ファイルへ</translation>
    </message>
    <message>
        <source>Reads everything the editor can read from the pedal (versions, effect number,
footswitch mode, assignments, tuning, the fifteen values) into a JSON backup, written
atomically; the default name holds the pedal&apos;s serial number and the date.</source>
        <translation>エディターがペダルから読めるもの（バージョン、エフェクト番号、フットスイッチのモード、割り当て、チューニング、15個の値）をすべて JSON バックアップに読み込み、アトミックに書き込みます。既定の名前にはペダルのシリアル番号と日付が入ります。</translation>
    </message>
    <message>
        <source>default: a new file in the Backups folder; a folder; - for output</source>
        <translation>既定: Backups フォルダーの新しいファイル。フォルダーも可。出力なら -</translation>
    </message>
    <message>
        <source>a note filter&apos;s coefficient table (no pedal needed)</source>
        <translation>ノート・フィルターの係数表（ペダル不要）</translation>
    </message>
    <message>
        <source>Prints the peaking filter on NOTE (A1 to G#5) as the console&apos;s calculator does:
Q (default 11) and gain in dB (default -6; positive boosts).</source>
        <translation>NOTE（A1 から G#5）のピーキング・フィルターを、コンソールの計算機と同じように表示します: Q（既定 11）とゲイン dB（既定 -6。正なら持ち上げ）。</translation>
    </message>
    <message>
        <source>A1 to G#5</source>
        <translation>A1 から G#5</translation>
    </message>
    <message>
        <source>the filter&apos;s Q (default 11)</source>
        <translation>フィルターの Q（既定 11）</translation>
    </message>
    <message>
        <source>the gain in dB (default -6)</source>
        <translation>ゲイン dB（既定 -6）</translation>
    </message>
    <message>
        <source>the completion script for a shell</source>
        <translation>シェルの補完スクリプト</translation>
    </message>
    <message>
        <source>Prints the completion script for bash, zsh or fish, as the package installs it:
source &lt;(corvid-cli completion bash).</source>
        <translation>bash、zsh、fish の補完スクリプトを、パッケージが入れるものと同じ形で表示します: source &lt;(corvid-cli completion bash)。</translation>
    </message>
    <message>
        <source>bash, zsh or fish</source>
        <translation>bash、zsh または fish</translation>
    </message>
    <message>
        <source>the parameters that differ between two states</source>
        <translation>2つの状態で違うパラメーター</translation>
    </message>
    <message>
        <source>Compares the fifteen values of A and B, each pedal (read now) or a file: a preset, a
backup or a history entry. Prints each parameter that differs, raw and in the control&apos;s
terms. Exit status, as diff&apos;s: 0 the same, 1 they differ, 2 trouble (a side that cannot
be read, or a usage error).</source>
        <translation>A と B の15個の値を比べます。それぞれ pedal（今読む）かファイル（プリセット、バックアップ、履歴の項目）です。違うパラメーターを生の値とコントロールの単位で表示します。終了コードは diff と同じ: 0 同じ、1 違う、2 問題（読めない側がある、または使い方の誤り）。</translation>
    </message>
    <message>
        <source>pedal, or a preset, backup or history file</source>
        <translation>pedal、またはプリセット・バックアップ・履歴のファイル</translation>
    </message>
    <message>
        <source>why the pedal cannot be reached, and the fix</source>
        <translation>ペダルにつながらない理由と対処</translation>
    </message>
    <message>
        <source>Checks the connection step by step and says for each check pass, warn or fail,
its cause and its fix: the USB bridges, the port and who may open it, the udev
rule, programs holding the port (ModemManager, brltty, a terminal), the bridge&apos;s
latency timer, and a Request over the line; on Windows the FTDI driver and its
version, the pedal&apos;s COM port and its latency timer. Exit 1 when a check fails.</source>
        <translation>接続を順に調べ、各チェックについて pass・warn・fail と原因・対処を示します: USB ブリッジ、ポートとそれを開ける人、udev ルール、ポートを掴んでいるプログラム（ModemManager、brltty、端末）、ブリッジのレイテンシ・タイマー、回線越しの Request。Windows では FTDI ドライバーとそのバージョン、ペダルの COM ポートとそのレイテンシ・タイマー。失敗したチェックがあれば終了コード 1。</translation>
    </message>
    <message>
        <source>read or erase a range of the pedal&apos;s EEPROM</source>
        <translation>ペダルの EEPROM の範囲を読むか消去</translation>
    </message>
    <message>
        <source>read: reads addresses N to M (default 0 to 16383) and prints the console&apos;s labelled
lines, or writes the bytes to FILE. erase: erases N to M; since it cannot be undone
it asks first on a terminal, and elsewhere needs --yes (exit 2 without). N and M are
whole numbers from 0 to 65535, N not after M.</source>
        <translation>read: アドレス N から M（既定 0 から 16383）を読み、コンソールのラベル付きの行を表示するか、バイトを FILE に書き込みます。erase: N から M を消去します。元に戻せないため端末では先に確認し、それ以外では --yes が必要です（なければ終了コード 2）。N と M は 0 から 65535 の整数で、N は M より後ではいけません。</translation>
    </message>
    <message>
        <source>print or save addresses N to M</source>
        <translation>アドレス N から M を表示または保存</translation>
    </message>
    <message>
        <source>erase addresses N to M</source>
        <translation>アドレス N から M を消去</translation>
    </message>
    <message>
        <source>the first address (default 0)</source>
        <translation>最初のアドレス（既定 0）</translation>
    </message>
    <message>
        <source>the last address (default 16383)</source>
        <translation>最後のアドレス（既定 16383）</translation>
    </message>
    <message>
        <source>write the bytes to FILE (- for standard output)</source>
        <translation>バイトを FILE に書き込む（標準出力なら -）</translation>
    </message>
    <message>
        <source>do not ask</source>
        <translation>確認しない</translation>
    </message>
    <message>
        <source>upgrade the firmware through the bootloader</source>
        <translation>ブートローダー経由でファームウェアを更新</translation>
    </message>
    <message>
        <source>Upgrades the pedal&apos;s firmware: connects in upgrade mode (the pedal must be in its
bootloader), erases the flash, writes IMAGE (default: the built-in Firmware_5) in
256-byte blocks, the version record (the version is the last digit of the image&apos;s
name, or --firmware-version) and starts it. IMAGE is raw (.bin) or Intel HEX (.hex);
one that is not a program for the pedal&apos;s chip, or a bootloader of another chip, is
refused before anything is erased. Every step must be acknowledged; the first that is
not ends the run (exit 1). When the port takes 8E1 and the bootloader answers Get, each
step&apos;s bytes go in one write (the fast path) and every block is read back before the
start (--no-verify skips it); else 8N1 with a pause after every byte, as --paced asks,
read back only with --verify. It asks first on a terminal; elsewhere it needs --yes
(exit 2 without).</source>
        <translation>ペダルのファームウェアを更新します: 更新モードで接続し（ペダルはブートローダーにある必要があります）、フラッシュを消去し、IMAGE（既定: 内蔵の Firmware_5）を256バイトのブロックで書き込み、バージョン記録（イメージ名の最後の数字、または --firmware-version）を書いて起動します。IMAGE は生（.bin）か Intel HEX（.hex）です。ペダルのチップ用のプログラムでないもの、別のチップのブートローダーは、何かを消去する前に拒否します。各ステップは確認応答が必要で、応答のない最初のステップで終了します（終了コード 1）。ポートが 8E1 を受け付け、ブートローダーが Get に答えるときは、各ステップのバイトを1回で書き込み（高速経路）、起動前に全ブロックを読み戻します（--no-verify で省略）。そうでなければ --paced と同じく1バイトごとに休止する 8N1 で、読み戻しは --verify のときだけです。端末では先に確認し、それ以外では --yes が必要です（なければ終了コード 2）。</translation>
    </message>
    <message>
        <source>a firmware image (default: the built-in one)</source>
        <translation>ファームウェアイメージ（既定: 内蔵のもの）</translation>
    </message>
    <message>
        <source>read every block back and compare</source>
        <translation>全ブロックを読み戻して比較</translation>
    </message>
    <message>
        <source>do not read the blocks back</source>
        <translation>ブロックを読み戻さない</translation>
    </message>
    <message>
        <source>the version when IMAGE&apos;s name does not end in it</source>
        <translation>IMAGE の名前がバージョンで終わらないときのバージョン</translation>
    </message>
    <message>
        <source>8N1 with a pause after every byte, never 8E1</source>
        <translation>8N1 で1バイトごとに休止、8E1 は使わない</translation>
    </message>
    <message>
        <source>what a short and a long press do</source>
        <translation>短押しと長押しの動作</translation>
    </message>
    <message>
        <source>Sets what a short and a long press do: each bypass or preset. Alone, says what they do
now.</source>
        <translation>短押しと長押しの動作を設定します: それぞれ bypass か preset。単独なら、今の動作を示します。</translation>
    </message>
    <message>
        <source>bypass or preset</source>
        <translation>bypass または preset</translation>
    </message>
    <message>
        <source>the pedal&apos;s states kept before each change</source>
        <translation>変更の前に保存したペダルの状態</translation>
    </message>
    <message>
        <source>Before Save Parameters, Assign, Set Footswitch Mode, Set Tuning, a restore or a firmware
upgrade, the editor keeps the pedal&apos;s state as last read in that connection (the newest
100, in the History folder beside the presets). list (the default) numbers them with
their time, operation and what changed since the one before; show N prints entry N&apos;s
backup; restore N puts it back into the pedal as restore does.</source>
        <translation>Save Parameters、Assign、Set Footswitch Mode、Set Tuning、復元、ファームウェア更新の前に、エディターはその接続で最後に読んだペダルの状態を保存します（最新100件、プリセットの隣の History フォルダー）。list（既定）で時刻・操作・前回からの変更とともに番号付きで表示、show N で項目 N のバックアップを表示、restore N で restore と同じようにペダルへ戻します。</translation>
    </message>
    <message>
        <source>number the entries</source>
        <translation>項目に番号を付ける</translation>
    </message>
    <message>
        <source>print entry N&apos;s backup</source>
        <translation>項目 N のバックアップを表示</translation>
    </message>
    <message>
        <source>put entry N back into the pedal</source>
        <translation>項目 N をペダルに戻す</translation>
    </message>
    <message>
        <source>the entry&apos;s number in the list</source>
        <translation>一覧での項目の番号</translation>
    </message>
    <message>
        <source>restore another algorithm version&apos;s state too</source>
        <translation>別のアルゴリズム版の状態も復元</translation>
    </message>
    <message>
        <source>versions, footswitch mode, tuning, assignments, parameters</source>
        <translation>バージョン、フットスイッチのモード、チューニング、割り当て、パラメーター</translation>
    </message>
    <message>
        <source>Reads the pedal&apos;s device information: firmware and algorithm versions, effect
number, footswitch mode, tuning, control assignments and the fifteen parameters
(name, raw value, value in its units: a level in percent, a pitch in semitones)
as the windows show them.</source>
        <translation>ペダルの情報を読みます: ファームウェアとアルゴリズムのバージョン、エフェクト番号、フットスイッチのモード、チューニング、コントロールの割り当て、15個のパラメーター（名前、生の値、単位付きの値: レベルはパーセント、ピッチは半音）を画面と同じ形で。</translation>
    </message>
    <message>
        <source>the presets in the Preset folder, their tags and stars</source>
        <translation>Preset フォルダーのプリセットとそのタグ・お気に入り</translation>
    </message>
    <message>
        <source>The library is every preset file in the Preset folder (beside the History folder) and
its subfolders, each a bank. list (the default) shows them by name (--newest: newest
first), a star before a favourite and the tags after; --bank, --tag and --favourites
narrow it. find TEXT lists those whose name, bank or a tag holds TEXT. tag and untag
add or take away tags, star and unstar mark a favourite; they are kept in the folder&apos;s
library.json. rename PRESET NEW, move PRESET BANK (a bank that exists; &quot;&quot; for the
Preset folder itself), copy PRESET NEW, delete PRESET (to the trash) and restore
PRESET (from it, where it was) manage a preset, never over another; a rename or a
move follows it into every setlist. PRESET is a name (&quot;Deep Sub&quot;), with its bank
when the name alone is not enough (&quot;Bass/Deep Sub&quot;). preset load takes the same
names.</source>
        <translation>ライブラリーは Preset フォルダー（History フォルダーの隣）とそのサブフォルダー（それぞれがバンク）にあるすべてのプリセットファイルです。list（既定）は名前順に表示し（--newest: 新しい順）、お気に入りの前に星、後ろにタグを付けます。--bank、--tag、--favourites で絞り込みます。find TEXT は名前・バンク・タグに TEXT を含むものを一覧にします。tag と untag でタグを付け外しし、star と unstar でお気に入りにします。これらはフォルダーの library.json に保存されます。rename PRESET NEW、move PRESET BANK（既存のバンク。Preset フォルダーそのものなら &quot;&quot;）、copy PRESET NEW、delete PRESET（ゴミ箱へ）、restore PRESET（ゴミ箱から元の場所へ）でプリセットを管理し、別のプリセットを上書きすることはありません。名前の変更や移動はすべてのセットリストに反映されます。PRESET は名前（&quot;Deep Sub&quot;）で、名前だけで足りないときはバンク付き（&quot;Bass/Deep Sub&quot;）。preset load も同じ名前を受け付けます。</translation>
    </message>
    <message>
        <source>the presets</source>
        <translation>プリセット</translation>
    </message>
    <message>
        <source>the presets that hold TEXT</source>
        <translation>TEXT を含むプリセット</translation>
    </message>
    <message>
        <source>part of a name, a bank or a tag</source>
        <translation>名前・バンク・タグの一部</translation>
    </message>
    <message>
        <source>only this bank</source>
        <translation>このバンクだけ</translation>
    </message>
    <message>
        <source>only presets with this tag</source>
        <translation>このタグのプリセットだけ</translation>
    </message>
    <message>
        <source>only the starred ones</source>
        <translation>お気に入りだけ</translation>
    </message>
    <message>
        <source>newest first</source>
        <translation>新しい順</translation>
    </message>
    <message>
        <source>add tags to PRESET</source>
        <translation>PRESET にタグを付ける</translation>
    </message>
    <message>
        <source>take tags from PRESET</source>
        <translation>PRESET からタグを外す</translation>
    </message>
    <message>
        <source>a preset&apos;s name</source>
        <translation>プリセットの名前</translation>
    </message>
    <message>
        <source>one tag or more</source>
        <translation>1つ以上のタグ</translation>
    </message>
    <message>
        <source>mark PRESET a favourite</source>
        <translation>PRESET をお気に入りにする</translation>
    </message>
    <message>
        <source>take PRESET&apos;s star away</source>
        <translation>PRESET をお気に入りから外す</translation>
    </message>
    <message>
        <source>give PRESET a new name (its setlists follow)</source>
        <translation>PRESET の名前を変える（セットリストも追従）</translation>
    </message>
    <message>
        <source>the new name</source>
        <translation>新しい名前</translation>
    </message>
    <message>
        <source>move PRESET to a bank (its setlists follow)</source>
        <translation>PRESET をバンクへ移動（セットリストも追従）</translation>
    </message>
    <message>
        <source>a bank of the library; &quot;&quot; for the Preset folder itself</source>
        <translation>ライブラリーのバンク。Preset フォルダーそのものなら &quot;&quot;</translation>
    </message>
    <message>
        <source>copy PRESET under a new name</source>
        <translation>PRESET を別名でコピー</translation>
    </message>
    <message>
        <source>the copy&apos;s name</source>
        <translation>コピーの名前</translation>
    </message>
    <message>
        <source>move PRESET to the trash</source>
        <translation>PRESET をゴミ箱へ移動</translation>
    </message>
    <message>
        <source>bring PRESET back from the trash</source>
        <translation>PRESET をゴミ箱から戻す</translation>
    </message>
    <message>
        <source>a preset deleted here</source>
        <translation>ここで削除したプリセット</translation>
    </message>
    <message>
        <source>the names a shell completes, one a line</source>
        <translation>シェルが補完する名前（1行に1つ）</translation>
    </message>
    <message>
        <source>presets, banks, tags or setlists</source>
        <translation>presets、banks、tags または setlists</translation>
    </message>
    <message>
        <source>the FTDI bridges found</source>
        <translation>見つかった FTDI ブリッジ</translation>
    </message>
    <message>
        <source>Lists the FTDI bridges found: description, serial number and port.</source>
        <translation>見つかった FTDI ブリッジを一覧にします: 説明、シリアル番号、ポート。</translation>
    </message>
    <message>
        <source>the MIDI channel: omni or 1-16</source>
        <translation>MIDI チャンネル: omni または 1-16</translation>
    </message>
    <message>
        <source>Sets the MIDI channel the pedal listens to: omni or 1-16. Alone, says what this editor
last set (the pedal does not report it).</source>
        <translation>ペダルが受ける MIDI チャンネルを設定します: omni または 1-16。単独なら、このエディターが最後に設定した値を示します（ペダルは報告しません）。</translation>
    </message>
    <message>
        <source>omni or 1-16</source>
        <translation>omni または 1-16</translation>
    </message>
    <message>
        <source>the notes the pedal cuts (none, one or two)</source>
        <translation>ペダルがカットするノート（なし、1つか2つ）</translation>
    </message>
    <message>
        <source>Sets the notes the pedal cuts: none, or one or two of A2 A#2 B2 C3 C#3 D3 D#3 E3.
The lower note goes first, whatever the order given. Alone, says what this editor last
set (the pedal does not report it).</source>
        <translation>ペダルがカットするノートを設定します: none、または A2 A#2 B2 C3 C#3 D3 D#3 E3 から1つか2つ。指定の順にかかわらず低い方が先です。単独なら、このエディターが最後に設定した値を示します（ペダルは報告しません）。</translation>
    </message>
    <message>
        <source>none, one or two notes</source>
        <translation>none、または1つか2つのノート</translation>
    </message>
    <message>
        <source>the pedal&apos;s values to a preset file, or back</source>
        <translation>ペダルの値をプリセットファイルへ、またはその逆</translation>
    </message>
    <message>
        <source>save: reads the pedal&apos;s fifteen values and writes them as a preset file (the editor&apos;s
format; an existing file is replaced only once the new one is complete).
load: checks the file, then writes each value exactly as the file holds it, one DSP
write per parameter that has an address, in slot order. A file that is not a preset
sends nothing.</source>
        <translation>save: ペダルの15個の値を読み、プリセットファイル（エディターの形式）に書き込みます。既存のファイルは新しいファイルが完成してから置き換えます。
load: ファイルを確認し、各値をファイルのとおりに、アドレスのあるパラメーターごとに DSP へ1回ずつ、スロット順に書き込みます。プリセットでないファイルは何も送りません。</translation>
    </message>
    <message>
        <source>the pedal&apos;s values to FILE</source>
        <translation>ペダルの値を FILE へ</translation>
    </message>
    <message>
        <source>a preset file, or - for standard output</source>
        <translation>プリセットファイル、または標準出力なら -</translation>
    </message>
    <message>
        <source>FILE&apos;s values into the pedal</source>
        <translation>FILE の値をペダルへ</translation>
    </message>
    <message>
        <source>a preset file, a preset of the library by name, or - for standard input</source>
        <translation>プリセットファイル、名前で指すライブラリーのプリセット、または標準入力なら -</translation>
    </message>
    <message>
        <source>a diagnostic report for a support mail</source>
        <translation>サポートへのメール用の診断レポート</translation>
    </message>
    <message>
        <source>Writes a diagnostic report (versions, system, serial ports, connection, the
connection doctor&apos;s findings, what the pedal answered, settings and the log) to
FILE, or prints it.</source>
        <translation>診断レポート（バージョン、システム、シリアルポート、接続、接続ドクターの結果、ペダルの応答、設定、ログ）を FILE に書き込むか表示します。</translation>
    </message>
    <message>
        <source>default: standard output</source>
        <translation>既定: 標準出力</translation>
    </message>
    <message>
        <source>put a backup back into the pedal, then check it</source>
        <translation>バックアップをペダルに戻して確認</translation>
    </message>
    <message>
        <source>Checks the whole backup first (a bad or foreign file changes nothing), then sends its
values, the stored values, the assignments, the footswitch mode and the tuning, reads
the pedal back and reports any difference (exit 1). A backup of another algorithm
version is restored only when the user says so: asked on a terminal, --yes elsewhere.</source>
        <translation>まずバックアップ全体を確認し（壊れた・他機種のファイルなら何も変えません）、その値、保存値、割り当て、フットスイッチのモード、チューニングを送り、ペダルを読み戻して違いがあれば報告します（終了コード 1）。別のアルゴリズム版のバックアップは、ユーザーが認めたときだけ復元します: 端末では確認、それ以外は --yes。</translation>
    </message>
    <message>
        <source>a backup file, or - for standard input</source>
        <translation>バックアップファイル、または標準入力なら -</translation>
    </message>
    <message>
        <source>restore another algorithm version&apos;s backup too</source>
        <translation>別のアルゴリズム版のバックアップも復元</translation>
    </message>
    <message>
        <source>send one raw hex message</source>
        <translation>生の16進メッセージを送る</translation>
    </message>
    <message>
        <source>Sends one raw hex message (two digits a byte) as it stands.</source>
        <translation>生の16進メッセージ（1バイト2桁）をそのまま送ります。</translation>
    </message>
    <message>
        <source>two hex digits a byte</source>
        <translation>1バイトに16進2桁</translation>
    </message>
    <message>
        <source>tell the pedal the guitar&apos;s tuning</source>
        <translation>ギターのチューニングをペダルに伝える</translation>
    </message>
    <message>
        <source>Tells the pedal which tuning the guitar is in: none or standard (0 or 1, or the name the
parameter window shows, &quot;Standard EADGBE&quot;). Only these two are built into the pedal
yet: drop-d, dadgad and ebabdbgbbbeb (2-4) are named but refused (exit 1), nothing sent.</source>
        <translation>ギターのチューニングをペダルに伝えます: none か standard（0 か 1、またはパラメーター画面の名前 &quot;Standard EADGBE&quot;）。今ペダルにあるのはこの2つだけです: drop-d、dadgad、ebabdbgbbbeb（2-4）は名前はありますが拒否され（終了コード 1）、何も送りません。</translation>
    </message>
    <message>
        <source>write one parameter live</source>
        <translation>パラメーターを1つライブで書き込む</translation>
    </message>
    <message>
        <source>Writes one parameter live. PARAM is a name (&quot;Input Level&quot;, input-level) or a slot
0-14. VALUE is raw (0x00400000) or as the windows show it: a level 0-1023 or a
share of its range (50.0%), a step 0-N, a pitch -12..+12, on or off.</source>
        <translation>パラメーターを1つライブで書き込みます。PARAM は名前（&quot;Input Level&quot;、input-level）かスロット 0-14。VALUE は生の値（0x00400000）か画面の表示どおり: レベル 0-1023 または範囲の割合（50.0%）、ステップ 0-N、ピッチ -12..+12、on か off。</translation>
    </message>
    <message>
        <source>a parameter&apos;s name or slot</source>
        <translation>パラメーターの名前またはスロット</translation>
    </message>
    <message>
        <source>raw, or as the windows show it</source>
        <translation>生の値、または画面の表示どおり</translation>
    </message>
    <message>
        <source>ordered lists of library presets for a gig, and their printed sheet</source>
        <translation>ライブ用に並べたライブラリーのプリセットの一覧と、その印刷シート</translation>
    </message>
    <message>
        <source>A setlist is an ordered list of presets of the library, kept as NAME.json in the
Setlists folder beside the Preset folder. list (the default) names them; show NAME
lists one in order; create NAME makes an empty one; add NAME PRESET puts a preset at
the end (--at N: at position N); remove NAME PRESET takes it away (PRESET may be its
position). sheet NAME -o FILE.pdf prints the gig sheet: each preset&apos;s values and what
the controls do in it (--bank: NAME is a bank; --read-pedal reads the controls&apos;
assignments from the pedal first). The page is Letter where the locale measures in
inches, A4 elsewhere.</source>
        <translation>セットリストはライブラリーのプリセットを並べた一覧で、Preset フォルダーの隣の Setlists フォルダーに NAME.json として保存されます。list（既定）で一覧、show NAME で1つを順番どおりに表示、create NAME で空のものを作り、add NAME PRESET でプリセットを末尾に追加（--at N: N 番目に）、remove NAME PRESET で外します（PRESET は位置でも可）。sheet NAME -o FILE.pdf でギグシートを印刷します: 各プリセットの値と、その中でのコントロールの働き（--bank: NAME はバンク。--read-pedal は先にペダルからコントロールの割り当てを読みます）。用紙はインチを使う地域では Letter、それ以外は A4 です。</translation>
    </message>
    <message>
        <source>the setlists</source>
        <translation>セットリスト</translation>
    </message>
    <message>
        <source>the presets of NAME in order</source>
        <translation>NAME のプリセット（順番どおり）</translation>
    </message>
    <message>
        <source>make an empty setlist NAME</source>
        <translation>空のセットリスト NAME を作る</translation>
    </message>
    <message>
        <source>put PRESET into NAME</source>
        <translation>PRESET を NAME に入れる</translation>
    </message>
    <message>
        <source>take PRESET out of NAME</source>
        <translation>PRESET を NAME から外す</translation>
    </message>
    <message>
        <source>print NAME&apos;s gig sheet to a PDF</source>
        <translation>NAME のギグシートを PDF に印刷</translation>
    </message>
    <message>
        <source>a setlist&apos;s name</source>
        <translation>セットリストの名前</translation>
    </message>
    <message>
        <source>its position, from 1 (default: the end)</source>
        <translation>位置（1から。既定: 末尾）</translation>
    </message>
    <message>
        <source>the PDF to write</source>
        <translation>書き出す PDF</translation>
    </message>
    <message>
        <source>NAME is a bank of the library</source>
        <translation>NAME はライブラリーのバンク</translation>
    </message>
    <message>
        <source>read the controls&apos; assignments from the pedal first</source>
        <translation>先にペダルからコントロールの割り当てを読む</translation>
    </message>
    <message>
        <source>store the assignable parameters in the pedal</source>
        <translation>割り当て可能なパラメーターをペダルに保存</translation>
    </message>
    <message>
        <source>Stores the five assignable parameters in the pedal (Save Parameters).</source>
        <translation>割り当て可能な5つのパラメーターをペダルに保存します (Save Parameters)。</translation>
    </message>
    <message>
        <source>the cut each open string gets from the note filters</source>
        <translation>各開放弦がノート・フィルターから受けるカット</translation>
    </message>
    <message>
        <source>For each group of note filters, the deepest cut each open string of the tuning gets
(default: Standard EADGBE), computed from the bytes the pedal receives. No pedal needed.</source>
        <translation>ノート・フィルターのグループごとに、チューニングの各開放弦が受ける最も深いカットを、ペダルが受け取るバイトから計算します（既定: Standard EADGBE）。ペダル不要。</translation>
    </message>
    <message>
        <source>upload the note filters&apos; coefficient tables</source>
        <translation>ノート・フィルターの係数表をアップロード</translation>
    </message>
    <message>
        <source>Uploads the 32 note filters&apos; coefficient tables (640 bytes) after the
pre-upload message, as Settings &gt; Upload Tuning Data does.</source>
        <translation>32個のノート・フィルターの係数表（640バイト）を、事前メッセージの後にアップロードします。Settings &gt; Upload Tuning Data と同じです。</translation>
    </message>
    <message>
        <source>upload an algorithm (default: the first of the list)</source>
        <translation>アルゴリズムをアップロード（既定: 一覧の最初）</translation>
    </message>
    <message>
        <source>Uploads the named algorithm (default: the first of the list) into the
pedal&apos;s DSP and prints the pedal&apos;s answer.</source>
        <translation>指定したアルゴリズム（既定: 一覧の最初）をペダルの DSP にアップロードし、ペダルの応答を表示します。</translation>
    </message>
    <message>
        <source>an algorithm of the list</source>
        <translation>一覧のアルゴリズム</translation>
    </message>
    <message>
        <source>this editor&apos;s version; --check asks the maker&apos;s site</source>
        <translation>このエディターのバージョン。--check でメーカーのサイトに問い合わせる</translation>
    </message>
    <message>
        <source>Prints the editor&apos;s version. --check asks the maker&apos;s web site for the newest one
(CORVID_WEB_BASE overrides the site) and says whether it is newer; a failed check is
reported on stderr and the exit status is 1.</source>
        <translation>エディターのバージョンを表示します。--check はメーカーのサイトに最新版を問い合わせ（CORVID_WEB_BASE でサイトを変更）、新しいかどうかを示します。問い合わせに失敗すると stderr に報告し、終了コードは 1 です。</translation>
    </message>
    <message>
        <source>ask the maker&apos;s site for the newest</source>
        <translation>メーカーのサイトに最新版を問い合わせる</translation>
    </message>
    <message>
        <source>Talks to a Corvid MK3 pedal as the editor does.</source>
        <translation>エディターと同じように Corvid MK3 ペダルと通信します。</translation>
    </message>
    <message>
        <source>Type %1 or a percentage, then Enter; Escape restores</source>
        <translation>%1 かパーセントを入力して Enter。Esc で元に戻します</translation>
    </message>
    <message>
        <source>on</source>
        <translation>オン</translation>
    </message>
    <message>
        <source>off</source>
        <translation>オフ</translation>
    </message>
    <message>
        <source>step %1 of %2</source>
        <translation>%1 / %2 段階</translation>
    </message>
    <message numerus="yes">
        <source>%1 semitone</source>
        <translation>
            <numerusform>%1 半音</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 semitones</source>
        <translation>
            <numerusform>%1 半音</numerusform>
        </translation>
    </message>
    <message>
        <source>Control I</source>
        <translation>コントロール I</translation>
    </message>
    <message>
        <source>Control II</source>
        <translation>コントロール II</translation>
    </message>
    <message>
        <source>Control III</source>
        <translation>コントロール III</translation>
    </message>
    <message>
        <source>Control IV</source>
        <translation>コントロール IV</translation>
    </message>
    <message>
        <source>Remote Footswitch</source>
        <translation>リモート・フットスイッチ</translation>
    </message>
    <message>
        <source>no pitch</source>
        <translation>ピッチなし</translation>
    </message>
    <message>
        <source>out of range</source>
        <translation>範囲外</translation>
    </message>
    <message>
        <source>Note Cu&amp;t…</source>
        <translation>ノート・カット(&amp;T)…</translation>
    </message>
    <message>
        <source>Voices, Tone, 1st Harmonic, Wave and Split are set on the pedal itself; shown here as last read.</source>
        <translation>ボイス、トーン、第1倍音、波形、スプリットはペダル本体で設定します。ここには最後に読み込んだ値を表示します。</translation>
    </message>
    <message>
        <source>Not a preset</source>
        <translation>プリセットではありません</translation>
    </message>
    <message>
        <source>The editor holds %1</source>
        <translation>エディターの値: %1</translation>
    </message>
    <message>
        <source>Not Assigned</source>
        <translation>割り当てなし</translation>
    </message>
    <message>
        <source>Not readable: %1</source>
        <translation>読み込めません: %1</translation>
    </message>
    <message>
        <source>%1: not read from the pedal</source>
        <translation>%1: ペダルから未読み込み</translation>
    </message>
    <message>
        <source>%1: %2, %3 here</source>
        <translation>%1: %2、ここでは %3</translation>
    </message>
    <message>
        <source>bypass</source>
        <translation>バイパス</translation>
    </message>
    <message>
        <source>preset</source>
        <translation>プリセット</translation>
    </message>
    <message>
        <source>Footswitch, short press: %1</source>
        <translation>フットスイッチ短押し: %1</translation>
    </message>
    <message>
        <source>Footswitch, long press: %1</source>
        <translation>フットスイッチ長押し: %1</translation>
    </message>
    <message>
        <source>no such preset in the library</source>
        <translation>ライブラリにそのプリセットはありません</translation>
    </message>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>%1 に書き込めません: %2</translation>
    </message>
    <message>
        <source>page %1</source>
        <translation>%1 ページ</translation>
    </message>
    <message>
        <source>No presets.</source>
        <translation>プリセットはありません。</translation>
    </message>
    <message>
        <source>The gig sheet could not be drawn</source>
        <translation>ギグシートを描画できませんでした</translation>
    </message>
    <message>
        <source>fix: %1</source>
        <translation>対処: %1</translation>
    </message>
    <message>
        <source>%1 ms: every bootloader acknowledgement waits up to that long, so the compatible upgrade and an EEPROM read take longer</source>
        <translation>%1 ms: ブートローダーの応答ごとに最大この時間待つため、互換アップグレードと EEPROM の読み込みに時間がかかります</translation>
    </message>
    <message>
        <source>Not tried: no port of the pedal&apos;s was found</source>
        <translation>未実施: ペダルのポートが見つかりません</translation>
    </message>
    <message>
        <source>Plug the pedal in with a USB data cable (some cables carry only power), then run the doctor again</source>
        <translation>データ通信できる USB ケーブル (電源専用のものもあります) でペダルを接続し、ドクターをもう一度実行します</translation>
    </message>
    <message>
        <source>The pedal&apos;s bridge: %1: driven by %2, not ftdi_sio</source>
        <translation>ペダルの変換器: %1: ftdi_sio ではなく %2 が動かしています</translation>
    </message>
    <message>
        <source>%1, then plug the pedal in again</source>
        <translation>%1 の後、ペダルを接続し直します</translation>
    </message>
    <message>
        <source>The pedal&apos;s bridge: %1</source>
        <translation>ペダルの変換器: %1</translation>
    </message>
    <message>
        <source>No USB serial bridge; the port named is checked: %1</source>
        <translation>USB シリアル変換器なし。指定のポートを確認します: %1</translation>
    </message>
    <message>
        <source>Bridges: %1; the port named is checked: %2</source>
        <translation>変換器: %1。指定のポートを確認します: %2</translation>
    </message>
    <message>
        <source>No USB serial bridge is plugged in</source>
        <translation>USB シリアル変換器が接続されていません</translation>
    </message>
    <message>
        <source>Bridges found, none the pedal&apos;s (%1): %2</source>
        <translation>変換器が見つかりましたが、ペダルのもの (%1) はありません: %2</translation>
    </message>
    <message>
        <source>No such port: %1</source>
        <translation>そのポートはありません: %1</translation>
    </message>
    <message>
        <source>Plug the pedal in, or name its port with %1</source>
        <translation>ペダルを接続するか、%1 でポートを指定します</translation>
    </message>
    <message>
        <source>%1 is not a serial port</source>
        <translation>%1 はシリアルポートではありません</translation>
    </message>
    <message>
        <source>Name the pedal&apos;s port, e.g. %1</source>
        <translation>ペダルのポートを指定します。例: %1</translation>
    </message>
    <message>
        <source>%1: you may open it</source>
        <translation>%1: 開けます</translation>
    </message>
    <message>
        <source>%1: you (%2; no groups) may not open it</source>
        <translation>%1: あなた (%2、グループなし) は開けません</translation>
    </message>
    <message>
        <source>%1: you (%2; groups %3) may not open it</source>
        <translation>%1: あなた (%2、グループ %3) は開けません</translation>
    </message>
    <message>
        <source>%1, then log out and in again (or install the udev rule %2)</source>
        <translation>%1 の後、ログアウトして再ログインします (または udev ルール %2 をインストール)</translation>
    </message>
    <message>
        <source>Install the udev rule %1 (it gives the logged-in user the pedal&apos;s port), or for now: %2</source>
        <translation>udev ルール %1 をインストールします (ログイン中のユーザーにペダルのポートを与えます)。当面は: %2</translation>
    </message>
    <message>
        <source>The udev rule is not installed: only the port&apos;s group may open the pedal, and ModemManager may probe it</source>
        <translation>udev ルールがインストールされていません: ペダルを開けるのはポートのグループだけで、ModemManager が調べることがあります</translation>
    </message>
    <message>
        <source>%1 does not name the pedal&apos;s bridge (0403:6015)</source>
        <translation>%1 はペダルの変換器 (0403:6015) を指定していません</translation>
    </message>
    <message>
        <source>%1 matches the pedal&apos;s bridge</source>
        <translation>%1 はペダルの変換器に合っています</translation>
    </message>
    <message>
        <source>%1 (if no braille display is used)</source>
        <translation>%1 (点字ディスプレイを使っていない場合)</translation>
    </message>
    <message>
        <source>%1 (the udev rule %2 keeps it away from the pedal)</source>
        <translation>%1 (udev ルール %2 がペダルに近づけません)</translation>
    </message>
    <message>
        <source>Close %1, or end it: %2</source>
        <translation>%1 を閉じるか、終了します: %2</translation>
    </message>
    <message>
        <source>%1 is held by %2, pid %3</source>
        <translation>%1 は %2 が使用中です、pid %3</translation>
    </message>
    <message>
        <source>%1 is held by %2 (the modem manager, probing new serial devices), pid %3</source>
        <translation>%1 は %2 (新しいシリアル機器を調べるモデム管理) が使用中です、pid %3</translation>
    </message>
    <message>
        <source>%1 is held by %2 (the braille display daemon, claiming USB serial bridges), pid %3</source>
        <translation>%1 は %2 (USB シリアル変換器を占有する点字ディスプレイのデーモン) が使用中です、pid %3</translation>
    </message>
    <message>
        <source>No other program has %1 open</source>
        <translation>他に %1 を開いているプログラムはありません</translation>
    </message>
    <message>
        <source>No other program of yours has %1 open</source>
        <translation>あなたの他のプログラムで %1 を開いているものはありません</translation>
    </message>
    <message>
        <source>ModemManager is not running</source>
        <translation>ModemManager は動いていません</translation>
    </message>
    <message>
        <source>ModemManager runs; the udev rule tells it to leave the pedal alone</source>
        <translation>ModemManager は動いていますが、udev ルールがペダルに触れないよう指示しています</translation>
    </message>
    <message>
        <source>ModemManager runs and nothing tells it to leave the pedal alone: it may probe the port and hold it for seconds after the pedal is plugged in</source>
        <translation>ModemManager が動いていて、ペダルに触れないよう指示するものがありません: 接続後に数秒間ポートを調べて占有することがあります</translation>
    </message>
    <message>
        <source>%1 lets brltty claim the pedal&apos;s bridge (0403:6015)</source>
        <translation>%1 により brltty がペダルの変換器 (0403:6015) を占有します</translation>
    </message>
    <message>
        <source>No brltty rule claims the pedal&apos;s bridge</source>
        <translation>ペダルの変換器を占有する brltty ルールはありません</translation>
    </message>
    <message>
        <source>%1 is not a USB bridge: it has no latency timer</source>
        <translation>%1 は USB 変換器ではありません: レイテンシ・タイマーはありません</translation>
    </message>
    <message>
        <source>%1 (the udev rule sets it at plug-in)</source>
        <translation>%1 (udev ルールが接続時に設定します)</translation>
    </message>
    <message>
        <source>%1 cannot be read</source>
        <translation>%1 を読み込めません</translation>
    </message>
    <message>
        <source>%1 ms</source>
        <translation>%1 ms</translation>
    </message>
    <message>
        <source>Not tried: the port cannot be used</source>
        <translation>未実施: ポートを使えません</translation>
    </message>
    <message>
        <source>Bridge</source>
        <translation>変換器</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>ポート</translation>
    </message>
    <message>
        <source>udev rule</source>
        <translation>udev ルール</translation>
    </message>
    <message>
        <source>Other programs</source>
        <translation>他のプログラム</translation>
    </message>
    <message>
        <source>Latency timer</source>
        <translation>レイテンシ・タイマー</translation>
    </message>
    <message>
        <source>Driver</source>
        <translation>ドライバー</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>回線</translation>
    </message>
    <message>
        <source>Install FTDI&apos;s VCP driver (%1), or in devmgmt.msc: the FT230X Basic UART under Other devices → Update driver → Search automatically; then plug the pedal in again</source>
        <translation>FTDI の VCP ドライバー (%1) をインストールするか、devmgmt.msc で: ほかのデバイスの FT230X Basic UART → ドライバーの更新 → 自動的に検索。その後ペダルを接続し直します</translation>
    </message>
    <message>
        <source>Windows has seen the pedal&apos;s bridge (0403:6015), but the FTDI driver is not installed</source>
        <translation>Windows はペダルの変換器 (0403:6015) を認識しましたが、FTDI ドライバーがインストールされていません</translation>
    </message>
    <message>
        <source>The FTDI driver is not installed</source>
        <translation>FTDI ドライバーがインストールされていません</translation>
    </message>
    <message>
        <source>The FTDI driver is installed without its serial port part (VCP): the pedal gets no COM port</source>
        <translation>FTDI ドライバーがシリアルポート部分 (VCP) なしでインストールされています: ペダルに COM ポートが割り当てられません</translation>
    </message>
    <message>
        <source>The FTDI driver is installed (its version shows once the pedal is plugged in)</source>
        <translation>FTDI ドライバーはインストール済みです (バージョンはペダル接続後に表示されます)</translation>
    </message>
    <message>
        <source>FTDI driver %1</source>
        <translation>FTDI ドライバー %1</translation>
    </message>
    <message>
        <source>The FTDI driver runs no bridge of the pedal&apos;s; the port named is checked: %1</source>
        <translation>FTDI ドライバーはペダルの変換器を動かしていません。指定のポートを確認します: %1</translation>
    </message>
    <message>
        <source>The FTDI driver runs no bridge of the pedal&apos;s (0403:6015): it is not plugged in</source>
        <translation>FTDI ドライバーはペダルの変換器 (0403:6015) を動かしていません: 接続されていません</translation>
    </message>
    <message>
        <source>The pedal&apos;s bridge (serial %1) has no COM port: the driver&apos;s Load VCP option is off</source>
        <translation>ペダルの変換器 (シリアル %1) に COM ポートがありません: ドライバーの Load VCP オプションがオフです</translation>
    </message>
    <message>
        <source>In devmgmt.msc: Universal Serial Bus controllers → USB Serial Converter → Properties → Advanced → tick Load VCP; then plug the pedal in again</source>
        <translation>devmgmt.msc で: USB (Universal Serial Bus) コントローラー → USB Serial Converter → プロパティ → 詳細設定 → Load VCP にチェック。その後ペダルを接続し直します</translation>
    </message>
    <message>
        <source>In devmgmt.msc: Ports (COM &amp; LPT) → USB Serial Port (%1) → Properties → Port Settings → Advanced… → Latency Timer (msec): 1</source>
        <translation>devmgmt.msc で: ポート (COM と LPT) → USB Serial Port (%1) → プロパティ → ポートの設定 → 詳細設定… → Latency Timer (msec): 1</translation>
    </message>
    <message>
        <source>The built-in emulated pedal</source>
        <translation>内蔵のエミュレートされたペダル</translation>
    </message>
    <message>
        <source>Mend what failed above first</source>
        <translation>まず上で失敗したものを直します</translation>
    </message>
    <message>
        <source>Connected in upgrade mode: the bootloader has the line</source>
        <translation>アップグレード・モードで接続中: 回線はブートローダーが使っています</translation>
    </message>
    <message>
        <source>Finish the upgrade, or untick Upgrade Mode, Disconnect and Connect</source>
        <translation>アップグレードを終えるか、アップグレード・モードを外して切断し、接続し直します</translation>
    </message>
    <message>
        <source>Not tried: no pedal was found to open</source>
        <translation>未実施: 開くペダルが見つかりません</translation>
    </message>
    <message>
        <source>Plug the pedal in (see the checks above)</source>
        <translation>ペダルを接続します (上の確認を参照)</translation>
    </message>
    <message>
        <source>The port does not open: %1</source>
        <translation>ポートが開きません: %1</translation>
    </message>
    <message>
        <source>See the checks above</source>
        <translation>上の確認を参照</translation>
    </message>
    <message>
        <source>Opens at 115,200 8N1 and the pedal answers: firmware %1, algorithm %2</source>
        <translation>115,200 8N1 で開き、ペダルが応答します: ファームウェア %1、アルゴリズム %2</translation>
    </message>
    <message>
        <source>The bootloader answers instead of the pedal: it waits for a firmware upgrade</source>
        <translation>ペダルの代わりにブートローダーが応答します: ファームウェアのアップグレードを待っています</translation>
    </message>
    <message>
        <source>%1, or Firmware Upgrade in the window</source>
        <translation>%1、またはウィンドウのファームウェア・アップグレード</translation>
    </message>
    <message>
        <source>The request could not be sent: %1</source>
        <translation>要求を送れませんでした: %1</translation>
    </message>
    <message>
        <source>The pedal takes bytes but does not answer: is it powered, is the algorithm uploaded?</source>
        <translation>ペダルはバイトを受け取りますが応答しません: 電源は入っていますか、アルゴリズムはアップロード済みですか?</translation>
    </message>
    <message>
        <source>Power the pedal, then upload the algorithm: %1</source>
        <translation>ペダルに電源を入れ、アルゴリズムをアップロードします: %1</translation>
    </message>
    <message>
        <source>Garbage comes back (another device, or another speed): %1</source>
        <translation>意味のないデータが返ります (別の機器、または別の速度): %1</translation>
    </message>
    <message>
        <source>Check that the port is the pedal&apos;s and that nothing else changed its speed</source>
        <translation>ポートがペダルのものであり、他の何も速度を変えていないことを確かめます</translation>
    </message>
    <message>
        <source>%1 exists: add --force to replace it</source>
        <translation>%1 は既にあります。置き換えるには --force を付けてください</translation>
    </message>
    <message>
        <source>Replace %1?</source>
        <translation>%1 を置き換えますか？</translation>
    </message>
    <message>
        <source>replace the file if it exists</source>
        <translation>ファイルがあれば置き換える</translation>
    </message>
    <message>
        <source>no control named %1</source>
        <translation>%1 という名前のコントロールはありません</translation>
    </message>
    <message>
        <source>%1 does not offer %2; it offers %3</source>
        <translation>%1 に %2 はありません。選べるのは %3 です</translation>
    </message>
    <message>
        <source>no note named %1 (%2 to %3)</source>
        <translation>%1 という音名はありません（%2 から %3）</translation>
    </message>
    <message>
        <source>%1 takes a number of dB: %2</source>
        <translation>%1 には dB の数値を指定します: %2</translation>
    </message>
    <message>
        <source>%1 takes a number: %2</source>
        <translation>%1 には数値を指定します: %2</translation>
    </message>
    <message>
        <source>Cannot compute the filter: %1</source>
        <translation>フィルターを計算できません: %1</translation>
    </message>
    <message>
        <source>Start address %1 is after end address %2</source>
        <translation>開始アドレス %1 が終了アドレス %2 より後ろです</translation>
    </message>
    <message>
        <source>erasing cannot be undone: add --yes to erase addresses %1 to %2</source>
        <translation>消去は元に戻せません。アドレス %1 から %2 を消去するには --yes を付けてください</translation>
    </message>
    <message>
        <source>Erased EEPROM addresses %1 to %2</source>
        <translation>EEPROM のアドレス %1 から %2 を消去しました</translation>
    </message>
    <message>
        <source>Error saving file %1: %2</source>
        <translation>ファイル %1 の保存中にエラー: %2</translation>
    </message>
    <message>
        <source>Read %1 bytes into %2</source>
        <translation>%1 バイトを %2 に読み込みました</translation>
    </message>
    <message>
        <source>the image&apos;s name must end in its version digit (or add --firmware-version N): %1</source>
        <translation>イメージの名前はバージョンの数字で終わる必要があります（または --firmware-version N を付けてください）: %1</translation>
    </message>
    <message>
        <source>Upgrade the pedal&apos;s firmware with %1?</source>
        <translation>%1 でペダルのファームウェアを更新しますか？</translation>
    </message>
    <message>
        <source>footswitch takes two of bypass and preset</source>
        <translation>footswitch には bypass か preset を 2 つ指定します</translation>
    </message>
    <message>
        <source>Footswitch: short press %1, long press %2</source>
        <translation>フットスイッチ: 短押し %1、長押し %2</translation>
    </message>
    <message>
        <source>an entry is a number from 1: %1</source>
        <translation>項目は 1 以上の番号です: %1</translation>
    </message>
    <message>
        <source>no entry %1 (there are %2); see %3</source>
        <translation>項目 %1 はありません（%2 件あります）。%3 を参照してください</translation>
    </message>
    <message>
        <source>No history yet: %1 is empty</source>
        <translation>まだ履歴がありません: %1 は空です</translation>
    </message>
    <message>
        <source>Firmware version: %1</source>
        <translation>ファームウェアのバージョン: %1</translation>
    </message>
    <message>
        <source>Algorithm version: %1</source>
        <translation>アルゴリズムのバージョン: %1</translation>
    </message>
    <message>
        <source>Effect number: %1</source>
        <translation>エフェクト番号: %1</translation>
    </message>
    <message>
        <source>Footswitch mode: %1 (short press %2, long press %3)</source>
        <translation>フットスイッチのモード: %1（短押し %2、長押し %3）</translation>
    </message>
    <message>
        <source>Tuning: %1 %2</source>
        <translation>チューニング: %1 %2</translation>
    </message>
    <message>
        <source>Parameters:</source>
        <translation>パラメーター:</translation>
    </message>
    <message>
        <source>Renamed to %1</source>
        <translation>%1 に名前を変更しました</translation>
    </message>
    <message>
        <source>Moved to %1</source>
        <translation>%1 に移動しました</translation>
    </message>
    <message>
        <source>Copied to %1</source>
        <translation>%1 にコピーしました</translation>
    </message>
    <message>
        <source>Restored %1</source>
        <translation>%1 を元に戻しました</translation>
    </message>
    <message>
        <source>Moved %1 to the trash</source>
        <translation>%1 をゴミ箱に移動しました</translation>
    </message>
    <message>
        <source>No presets in %1</source>
        <translation>%1 にプリセットはありません</translation>
    </message>
    <message>
        <source>No preset matches</source>
        <translation>一致するプリセットはありません</translation>
    </message>
    <message>
        <source>a channel is omni or 1 to 16: %1</source>
        <translation>チャンネルは omni か 1 から 16 です: %1</translation>
    </message>
    <message>
        <source>MIDI channel: %1</source>
        <translation>MIDI チャンネル: %1</translation>
    </message>
    <message>
        <source>note-cut takes at most two notes</source>
        <translation>note-cut に指定できる音は 2 つまでです</translation>
    </message>
    <message>
        <source>the same note twice: %1</source>
        <translation>同じ音が 2 回あります: %1</translation>
    </message>
    <message>
        <source>Note cut: %1</source>
        <translation>ノートカット: %1</translation>
    </message>
    <message>
        <source>Preset saved: %1</source>
        <translation>プリセットを保存しました: %1</translation>
    </message>
    <message>
        <source>Preset loaded: %1 (%2 parameters written)</source>
        <translation>プリセットを読み込みました: %1（%2 個のパラメーターを書き込み）</translation>
    </message>
    <message>
        <source>Report written: %1</source>
        <translation>レポートを書き出しました: %1</translation>
    </message>
    <message>
        <source>send takes whole bytes of two hex digits each: %1</source>
        <translation>send には 16 進 2 桁ずつの完全なバイトを指定します: %1</translation>
    </message>
    <message>
        <source>none or standard (the others are not built in yet)</source>
        <translation>none か standard（ほかはまだ組み込まれていません）</translation>
    </message>
    <message>
        <source>no tuning named %1</source>
        <translation>%1 という名前のチューニングはありません</translation>
    </message>
    <message>
        <source>no parameter named %1</source>
        <translation>%1 という名前のパラメーターはありません</translation>
    </message>
    <message>
        <source>no parameter named %1 (did you mean %2?)</source>
        <translation>%1 という名前のパラメーターはありません（%2 のことですか？）</translation>
    </message>
    <message>
        <source>%1 is on %2: free it with `%3`</source>
        <translation>%1 は %2 に割り当てられています。`%3` で解除できます</translation>
    </message>
    <message>
        <source>Gig sheet of %1 (%2) written to %3</source>
        <translation>%1 のギグシート（%2）を %3 に書き出しました</translation>
    </message>
    <message>
        <source>No setlists in %1</source>
        <translation>%1 にセットリストはありません</translation>
    </message>
    <message>
        <source>No presets in the bank %1</source>
        <translation>バンク %1 にプリセットはありません</translation>
    </message>
    <message>
        <source>No %1 in the setlist %2</source>
        <translation>セットリスト %2 に %1 はありません</translation>
    </message>
    <message>
        <source>Took %1 out of %2</source>
        <translation>%1 を %2 から外しました</translation>
    </message>
    <message>
        <source>The setlist %1 is empty</source>
        <translation>セットリスト %1 は空です</translation>
    </message>
    <message>
        <source>--at takes a position from 1, not %1</source>
        <translation>--at には 1 以上の位置を指定します（%1 ではなく）</translation>
    </message>
    <message>
        <source>default: Standard EADGBE</source>
        <translation>既定: Standard EADGBE</translation>
    </message>
    <message>
        <source>no tuning with open strings named %1</source>
        <translation>%1 という名前の開放弦チューニングはありません</translation>
    </message>
    <message>
        <source>Tuning data uploaded: %1 tables, %2 bytes</source>
        <translation>チューニングデータをアップロードしました: %1 テーブル、%2 バイト</translation>
    </message>
    <message>
        <source>no algorithm is listed; see %1</source>
        <translation>アルゴリズムが一覧にありません。%1 を参照してください</translation>
    </message>
    <message>
        <source>no algorithm named %1; see %2</source>
        <translation>%1 という名前のアルゴリズムはありません。%2 を参照してください</translation>
    </message>
    <message>
        <source>Version check failed: %1</source>
        <translation>バージョンの確認に失敗しました: %1</translation>
    </message>
    <message>
        <source>New version available: %1</source>
        <translation>新しいバージョンがあります: %1</translation>
    </message>
    <message>
        <source>No update available (newest: %1)</source>
        <translation>更新はありません（最新: %1）</translation>
    </message>
    <message>
        <source>%1 written: %2 bytes in %3 blocks, version %4, verified</source>
        <translation>%1 を書き込みました: %2 バイト、%3 ブロック、バージョン %4、検証済み</translation>
    </message>
    <message>
        <source>%1 written: %2 bytes in %3 blocks, version %4</source>
        <translation>%1 を書き込みました: %2 バイト、%3 ブロック、バージョン %4</translation>
    </message>
    <message>
        <source>unknown</source>
        <translation>不明</translation>
    </message>
    <message>
        <source>Port: %1</source>
        <translation>ポート: %1</translation>
    </message>
    <message>
        <source>Serial number: %1</source>
        <translation>シリアル番号: %1</translation>
    </message>
    <message>
        <source>No bank %1 in the library</source>
        <translation>ライブラリにバンク %1 はありません</translation>
    </message>
    <message>
        <source>%1 is in the trash, but where was not kept: %2</source>
        <translation>%1 はゴミ箱にありますが、元の場所が記録されていません: %2</translation>
    </message>
    <message>
        <source>No preset &quot;%1&quot; in the library&apos;s trash</source>
        <translation>ライブラリのゴミ箱にプリセット &quot;%1&quot; はありません</translation>
    </message>
    <message>
        <source>&quot;%1&quot; names several presets in the trash; give its bank</source>
        <translation>&quot;%1&quot; はゴミ箱の複数のプリセットに当てはまります。バンクを指定してください</translation>
    </message>
    <message>
        <source>A preset %1 exists already; nothing was restored</source>
        <translation>プリセット %1 は既にあります。何も戻していません</translation>
    </message>
    <message>
        <source>%1 is no longer in the trash</source>
        <translation>%1 はもうゴミ箱にありません</translation>
    </message>
    <message>
        <source>Could not restore %1: %2</source>
        <translation>%1 を元に戻せませんでした: %2</translation>
    </message>
    <message>
        <source>No preset &quot;%1&quot; in the library</source>
        <translation>ライブラリにプリセット &quot;%1&quot; はありません</translation>
    </message>
    <message>
        <source>&quot;%1&quot; names several presets; say which: %2</source>
        <translation>&quot;%1&quot; は複数のプリセットに当てはまります。どれか指定してください: %2</translation>
    </message>
    <message>
        <source>The library&apos;s tags could not be kept: %1</source>
        <translation>ライブラリのタグを保存できませんでした: %1</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be a name: it must be a name alone, without / or \</source>
        <translation>&quot;%1&quot; は名前にできません。/ や \ を含まない名前だけにしてください</translation>
    </message>
    <message>
        <source>No preset %1 in the library</source>
        <translation>ライブラリにプリセット %1 はありません</translation>
    </message>
    <message>
        <source>A tag cannot be empty</source>
        <translation>タグを空にはできません</translation>
    </message>
    <message>
        <source>A preset %1 exists already; nothing was renamed</source>
        <translation>プリセット %1 は既にあります。名前は変えていません</translation>
    </message>
    <message>
        <source>Could not rename %1: %2</source>
        <translation>%1 の名前を変えられませんでした: %2</translation>
    </message>
    <message>
        <source>A preset %1 exists already; nothing was copied</source>
        <translation>プリセット %1 は既にあります。何もコピーしていません</translation>
    </message>
    <message>
        <source>Could not copy %1: %2</source>
        <translation>%1 をコピーできませんでした: %2</translation>
    </message>
    <message>
        <source>A preset %1 exists already; nothing was moved</source>
        <translation>プリセット %1 は既にあります。何も移動していません</translation>
    </message>
    <message>
        <source>Could not move %1: %2</source>
        <translation>%1 を移動できませんでした: %2</translation>
    </message>
    <message>
        <source>A bank %1 exists already</source>
        <translation>バンク %1 は既にあります</translation>
    </message>
    <message>
        <source>Could not make the bank %1: %2</source>
        <translation>バンク %1 を作れませんでした: %2</translation>
    </message>
    <message>
        <source>There is no trash to move %1 to here; nothing was deleted</source>
        <translation>ここには %1 を移すゴミ箱がありません。何も削除していません</translation>
    </message>
    <message>
        <source>%1.txt exists in %2 already; nothing was exported</source>
        <translation>%1.txt は既に %2 にあります。何も書き出していません</translation>
    </message>
    <message>
        <source>No presets in the bank &quot;%1&quot;</source>
        <translation>バンク &quot;%1&quot; にプリセットはありません</translation>
    </message>
    <message>
        <source>A setlist needs a name</source>
        <translation>セットリストには名前が必要です</translation>
    </message>
    <message>
        <source>A setlist&apos;s name may not hold /, \ or :</source>
        <translation>セットリストの名前に /、\、: は使えません</translation>
    </message>
    <message>
        <source>No setlist %1</source>
        <translation>セットリスト %1 はありません</translation>
    </message>
    <message>
        <source>The setlist %1 could not be read</source>
        <translation>セットリスト %1 を読めませんでした</translation>
    </message>
    <message>
        <source>The setlist %1 could not be kept: %2</source>
        <translation>セットリスト %1 を保存できませんでした: %2</translation>
    </message>
    <message>
        <source>A setlist %1 exists already</source>
        <translation>セットリスト %1 は既にあります</translation>
    </message>
    <message>
        <source>The setlist %1 has %2 presets</source>
        <translation>セットリスト %1 のプリセットは %2 個です</translation>
    </message>
    <message>
        <source>The bridges cannot be listed</source>
        <translation>ブリッジを一覧にできません</translation>
    </message>
    <message>
        <source>another operation is talking to the pedal</source>
        <translation>別の操作がペダルと通信中です</translation>
    </message>
    <message>
        <source>%1; see %2</source>
        <translation>%1。%2 を参照してください</translation>
    </message>
    <message>
        <source>unknown option %1</source>
        <translation>不明なオプション %1</translation>
    </message>
    <message>
        <source>%1 does not take %2</source>
        <translation>%1 に %2 は指定できません</translation>
    </message>
    <message>
        <source>--emulator and --port exclude each other</source>
        <translation>--emulator と --port は同時に使えません</translation>
    </message>
    <message>
        <source>no command</source>
        <translation>コマンドがありません</translation>
    </message>
    <message>
        <source>unknown command %1</source>
        <translation>不明なコマンド %1</translation>
    </message>
    <message>
        <source>unknown command %1 (did you mean %2?)</source>
        <translation>不明なコマンド %1（%2 のことですか？）</translation>
    </message>
    <message>
        <source>%1 or %2</source>
        <translation>%1 または %2</translation>
    </message>
    <message numerus="yes">
        <source>%1 change</source>
        <translation>
            <numerusform>%1 件の変更</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 changes</source>
        <translation>
            <numerusform>%1 件の変更</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 preset</source>
        <translation>
            <numerusform>%1 個のプリセット</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 presets</source>
        <translation>
            <numerusform>%1 個のプリセット</numerusform>
        </translation>
    </message>
    <message>
        <source>Firmware Version: %1</source>
        <translation>ファームウェアのバージョン: %1</translation>
    </message>
    <message>
        <source>The plot is drawn in the desktop editor only.</source>
        <translation>グラフはデスクトップ版エディターでのみ表示されます。</translation>
    </message>
    <message>
        <source>To take the archive&apos;s files where they differ: %1</source>
        <translation>異なるファイルをアーカイブのもので置き換えるには: %1</translation>
    </message>
    <message>
        <source>the editor&apos;s whole data folder as one zip file</source>
        <translation>エディターのデータフォルダー全体を 1 つの zip ファイルに</translation>
    </message>
    <message>
        <source>export FILE writes every file of the data folder (library, setlists, history,
backups, logs, settings) into one zip file; import FILE adds an export&apos;s files
to the data folder. Files that differ from the archive&apos;s are kept unless you
answer yes or add --replace.</source>
        <translation>export FILE はデータフォルダーのすべてのファイル (ライブラリ、セットリスト、履歴、
バックアップ、ログ、設定) を 1 つの zip ファイルに書き出します。import FILE は
書き出したファイルをデータフォルダーに加えます。アーカイブと異なるファイルは、
yes と答えるか --replace を付けない限りそのまま残ります。</translation>
    </message>
    <message>
        <source>write the data folder into a zip file</source>
        <translation>データフォルダーを zip ファイルに書き出す</translation>
    </message>
    <message>
        <source>add a zip file&apos;s files to the data folder</source>
        <translation>zip ファイルの中身をデータフォルダーに加える</translation>
    </message>
    <message>
        <source>the zip file</source>
        <translation>zip ファイル</translation>
    </message>
    <message>
        <source>take the archive&apos;s files where they differ</source>
        <translation>異なるファイルはアーカイブのものを使う</translation>
    </message>
    <message>
        <source>Exported %1 to %2</source>
        <translation>%1 を %2 に書き出しました</translation>
    </message>
    <message>
        <source>E&amp;xport All Data…</source>
        <translation>すべてのデータを書き出す(&amp;X)…</translation>
    </message>
    <message>
        <source>Import All &amp;Data…</source>
        <translation>すべてのデータを読み込む(&amp;D)…</translation>
    </message>
    <message>
        <source>%1 unpacks to more than %2 MB; nothing was imported</source>
        <translation>%1 は展開すると %2 MB を超えます。何も読み込みませんでした</translation>
    </message>
    <message>
        <source>%1 is not an export of the editor&apos;s data (no %2 folder in it)</source>
        <translation>%1 はエディターのデータの書き出しではありません (%2 フォルダーがありません)</translation>
    </message>
    <message>
        <source>Export All Data</source>
        <translation>すべてのデータを書き出す</translation>
    </message>
    <message>
        <source>Zip files (*.zip)</source>
        <translation>zip ファイル (*.zip)</translation>
    </message>
    <message>
        <source>Import All Data</source>
        <translation>すべてのデータを読み込む</translation>
    </message>
    <message>
        <source>Imported settings take effect when the editor starts again.</source>
        <translation>読み込んだ設定はエディターを次に起動したときに有効になります。</translation>
    </message>
</context>
</TS>
