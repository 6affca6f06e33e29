<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="ja_JP">
<context>
    <name>AreaDialogs</name>
    <message>
        <source>キャンセル</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>メッセージ</source>
        <translation>Message</translation>
    </message>
</context>
<context>
    <name>BatchWindow</name>
    <message>
        <source>梁リスト (*.csv)</source>
        <translation>Beam lists (*.csv)</translation>
    </message>
    <message>
        <source>検定比一覧 (*.csv)</source>
        <translation>Tables of ratios (*.csv)</translation>
    </message>
    <message>
        <source>一括検定</source>
        <translation>Beam list check</translation>
    </message>
    <message>
        <source>梁リストを開く...</source>
        <translation>Open beam list...</translation>
    </message>
    <message>
        <source>梁リスト:</source>
        <translation>Beam list:</translation>
    </message>
    <message>
        <source>梁リスト</source>
        <translation>Beam list</translation>
    </message>
    <message>
        <source>検定の進み具合</source>
        <translation>Progress of the check</translation>
    </message>
    <message>
        <source>検定結果</source>
        <translation>Check results</translation>
    </message>
    <message>
        <source>符号</source>
        <translation>Mark</translation>
    </message>
    <message>
        <source>断面</source>
        <translation>Section</translation>
    </message>
    <message>
        <source>支持</source>
        <translation>Support</translation>
    </message>
    <message>
        <source>スパン</source>
        <translation>Span</translation>
    </message>
    <message>
        <source>支配組合せ</source>
        <translation>Governing combination</translation>
    </message>
    <message>
        <source>曲げ</source>
        <translation>Bending</translation>
    </message>
    <message>
        <source>せん断</source>
        <translation>Shear</translation>
    </message>
    <message>
        <source>たわみ (1/n)</source>
        <translation>Deflection (1/n)</translation>
    </message>
    <message>
        <source>判定</source>
        <translation>Verdict</translation>
    </message>
    <message>
        <source>一覧を保存...</source>
        <translation>Save table...</translation>
    </message>
    <message>
        <source>梁ファイルを保存...</source>
        <translation>Save beam files...</translation>
    </message>
    <message>
        <source>PDFファイル (*.pdf)</source>
        <translation>PDF files (*.pdf)</translation>
    </message>
    <message>
        <source>計算書を保存...</source>
        <translation>Save sheets...</translation>
    </message>
</context>
<context>
    <name>BeamDrawing</name>
    <message>
        <source>梁の図</source>
        <translation>Beam diagram</translation>
    </message>
</context>
<context>
    <name>BeamEditor</name>
    <message>
        <source>スパン L</source>
        <translation>Span L</translation>
    </message>
    <message>
        <source>縦弾性係数 E</source>
        <translation>Young&apos;s modulus E</translation>
    </message>
    <message>
        <source>断面二次モーメント I</source>
        <translation>Second moment of area I</translation>
    </message>
    <message>
        <source>支点を追加 (Insert)</source>
        <translation>Add support (Ins)</translation>
    </message>
    <message>
        <source>支点を削除 (Delete)</source>
        <translation>Remove support (Del)</translation>
    </message>
    <message>
        <source>荷重を追加 (Insert)</source>
        <translation>Add load (Ins)</translation>
    </message>
    <message>
        <source>荷重を削除 (Delete)</source>
        <translation>Remove load (Del)</translation>
    </message>
    <message>
        <source>梁</source>
        <translation>Beam</translation>
    </message>
</context>
<context>
    <name>CheckGroup</name>
    <message>
        <source>支点のみ</source>
        <translation>At supports only</translation>
    </message>
    <message>
        <source>区間ごとに計算</source>
        <translation>From each braced length</translation>
    </message>
    <message>
        <source>スパン・張出しごと</source>
        <translation>Per span and overhang</translation>
    </message>
    <message>
        <source>材料の強さ</source>
        <translation>Material strength</translation>
    </message>
    <message>
        <source>判定</source>
        <translation>Verdict</translation>
    </message>
    <message>
        <source>基準強度 F</source>
        <translation>Design strength F</translation>
    </message>
    <message>
        <source>横補剛間隔 lb</source>
        <translation>Lateral bracing lb</translation>
    </message>
    <message>
        <source>上フランジの横補剛間隔 lb</source>
        <translation>Top flange bracing lb</translation>
    </message>
    <message>
        <source>下フランジの横補剛間隔 lb</source>
        <translation>Bottom flange bracing lb</translation>
    </message>
    <message>
        <source>補正係数 C</source>
        <translation>Moment gradient factor C</translation>
    </message>
    <message>
        <source>たわみの制限 1/</source>
        <translation>Deflection limit 1/</translation>
    </message>
    <message>
        <source>梁せい h</source>
        <translation>Depth h</translation>
    </message>
    <message>
        <source>圧縮フランジの断面積 Af</source>
        <translation>Compression flange area Af</translation>
    </message>
    <message>
        <source>T形断面の断面二次半径 i</source>
        <translation>Radius of gyration of the tee i</translation>
    </message>
    <message>
        <source>板厚 t</source>
        <translation>Thickness t</translation>
    </message>
    <message>
        <source>許容引張応力度 ft</source>
        <translation>Allowable tension ft</translation>
    </message>
    <message>
        <source>せん断断面積 Aw</source>
        <translation>Shear area Aw</translation>
    </message>
    <message>
        <source>許容応力度による検定</source>
        <translation>Allowable stress check</translation>
    </message>
    <message>
        <source>検定できない理由</source>
        <translation>Why no check</translation>
    </message>
    <message>
        <source>荷重の区分</source>
        <translation>Load duration</translation>
    </message>
    <message>
        <source>Cを計算</source>
        <translation>Compute C</translation>
    </message>
    <message>
        <source>横方向拘束あり</source>
        <translation>Laterally restrained</translation>
    </message>
    <message>
        <source>圧縮フランジは連続して拘束</source>
        <translation>Compression flange braced throughout</translation>
    </message>
    <message>
        <source>検定の注記</source>
        <translation>Check notes</translation>
    </message>
    <message>
        <source>詳細</source>
        <translation>Details</translation>
    </message>
    <message>
        <source>告示1459の適用</source>
        <translation>Notice 1459 applies</translation>
    </message>
    <message>
        <source>検定比</source>
        <translation>Ratio</translation>
    </message>
    <message>
        <source>制限
1/</source>
        <translation>Limit
1/</translation>
    </message>
    <message>
        <source>告示1459
検定比</source>
        <translation>Notice 1459
ratio</translation>
    </message>
    <message>
        <source>制限 1/</source>
        <translation>Limit 1/</translation>
    </message>
    <message>
        <source>告示1459の検定比</source>
        <translation>Notice 1459 ratio</translation>
    </message>
    <message>
        <source>部材長さ</source>
        <translation>Member length</translation>
    </message>
    <message>
        <source>座屈長さ lkx</source>
        <translation>Buckling length lkx</translation>
    </message>
    <message>
        <source>座屈長さ lky</source>
        <translation>Buckling length lky</translation>
    </message>
    <message>
        <source>部材の種別</source>
        <translation>Member type</translation>
    </message>
    <message>
        <source>軸力</source>
        <translation>Axial force</translation>
    </message>
</context>
<context>
    <name>Choices</name>
    <message>
        <source>SI（N・mm）</source>
        <translation>SI (N·mm)</translation>
    </message>
    <message>
        <source>SI（kN・m）</source>
        <translation>SI (kN·m)</translation>
    </message>
    <message>
        <source>工学単位（kgf・cm）</source>
        <translation>Gravitational units (kgf·cm)</translation>
    </message>
    <message>
        <source>US customary (kip・in)</source>
        <translation>US customary (kip·in)</translation>
    </message>
    <message>
        <source>集中荷重</source>
        <translation>Point load</translation>
    </message>
    <message>
        <source>モーメント荷重</source>
        <translation>Moment load</translation>
    </message>
    <message>
        <source>分布荷重</source>
        <translation>Distributed load</translation>
    </message>
    <message>
        <source>面荷重</source>
        <translation>Area load</translation>
    </message>
    <message>
        <source>一様</source>
        <translation>Uniform</translation>
    </message>
    <message>
        <source>亀甲</source>
        <translation>Trapezoidal</translation>
    </message>
    <message>
        <source>自重</source>
        <translation>Self weight</translation>
    </message>
    <message>
        <source>固定+自由</source>
        <translation>Fixed-free</translation>
    </message>
    <message>
        <source>回転+回転</source>
        <translation>Pinned-pinned</translation>
    </message>
    <message>
        <source>回転+固定</source>
        <translation>Pinned-fixed</translation>
    </message>
    <message>
        <source>固定+固定</source>
        <translation>Fixed-fixed</translation>
    </message>
    <message>
        <source>長期</source>
        <translation>Long-term</translation>
    </message>
    <message>
        <source>短期</source>
        <translation>Short-term</translation>
    </message>
    <message>
        <source>荷重 W</source>
        <translation>Load W</translation>
    </message>
    <message>
        <source>単位長さ当たりの荷重 w</source>
        <translation>Load per unit length w</translation>
    </message>
    <message>
        <source>W =</source>
        <translation>W =</translation>
    </message>
    <message>
        <source>w =</source>
        <translation>w =</translation>
    </message>
    <message>
        <source>kg</source>
        <translation>kg</translation>
    </message>
    <message>
        <source>kg/mm</source>
        <translation>kg/mm</translation>
    </message>
    <message>
        <source>片持梁集中荷重</source>
        <translation>Cantilever, point load</translation>
    </message>
    <message>
        <source>片持梁等分布荷重</source>
        <translation>Cantilever, uniform load</translation>
    </message>
    <message>
        <source>両端支持梁集中荷重</source>
        <translation>Simply supported, point load</translation>
    </message>
    <message>
        <source>両端支持梁等分布荷重</source>
        <translation>Simply supported, uniform load</translation>
    </message>
    <message>
        <source>両端固定梁集中荷重</source>
        <translation>Fixed-fixed, point load</translation>
    </message>
    <message>
        <source>両端固定梁等分布荷重</source>
        <translation>Fixed-fixed, uniform load</translation>
    </message>
    <message>
        <source>固定</source>
        <translation>Dead</translation>
    </message>
    <message>
        <source>固定荷重</source>
        <translation>Dead load</translation>
    </message>
    <message>
        <source>積載</source>
        <translation>Live</translation>
    </message>
    <message>
        <source>積載荷重</source>
        <translation>Live load</translation>
    </message>
    <message>
        <source>積雪</source>
        <translation>Snow</translation>
    </message>
    <message>
        <source>積雪荷重</source>
        <translation>Snow load</translation>
    </message>
    <message>
        <source>風</source>
        <translation>Wind</translation>
    </message>
    <message>
        <source>風圧力</source>
        <translation>Wind pressure</translation>
    </message>
    <message>
        <source>地震</source>
        <translation>Seismic</translation>
    </message>
    <message>
        <source>地震力</source>
        <translation>Seismic force</translation>
    </message>
    <message>
        <source>その他</source>
        <translation>Other</translation>
    </message>
    <message>
        <source>その他の荷重</source>
        <translation>Other load</translation>
    </message>
    <message>
        <source>一般</source>
        <translation>General</translation>
    </message>
    <message>
        <source>多雪区域</source>
        <translation>Heavy-snow region</translation>
    </message>
    <message>
        <source>住宅の居室等</source>
        <translation>Residential rooms</translation>
    </message>
    <message>
        <source>事務室</source>
        <translation>Offices</translation>
    </message>
    <message>
        <source>教室</source>
        <translation>Classrooms</translation>
    </message>
    <message>
        <source>百貨店又は店舗の売場</source>
        <translation>Department store / shop sales floors</translation>
    </message>
    <message>
        <source>劇場等の固定席</source>
        <translation>Theatres etc., fixed seats</translation>
    </message>
    <message>
        <source>劇場等のその他</source>
        <translation>Theatres etc., other</translation>
    </message>
    <message>
        <source>自動車車庫及び通路</source>
        <translation>Garages and driveways</translation>
    </message>
    <message>
        <source>廊下・玄関・階段</source>
        <translation>Corridors, entrances, stairs</translation>
    </message>
    <message>
        <source>屋上広場又はバルコニー</source>
        <translation>Roof terraces or balconies</translation>
    </message>
    <message>
        <source>(い) 床・小梁</source>
        <translation>(a) Floors, joists</translation>
    </message>
    <message>
        <source>床</source>
        <translation>Floor</translation>
    </message>
    <message>
        <source>(ろ) 大梁・柱・基礎</source>
        <translation>(b) Girders, columns, foundations</translation>
    </message>
    <message>
        <source>大梁・柱・基礎</source>
        <translation>Girders, columns, foundations</translation>
    </message>
    <message>
        <source>(は) 地震力</source>
        <translation>(c) Seismic force</translation>
    </message>
    <message>
        <source>ステンレス鋼</source>
        <translation>Stainless steel</translation>
    </message>
    <message>
        <source>一般構造用鋼SS400</source>
        <translation>Rolled steel SS400</translation>
    </message>
    <message>
        <source>アルミニウム</source>
        <translation>Aluminium</translation>
    </message>
    <message>
        <source>ジュラルミンA2017</source>
        <translation>Duralumin A2017</translation>
    </message>
    <message>
        <source>超ジュラルミンA2024</source>
        <translation>Super duralumin A2024</translation>
    </message>
    <message>
        <source>超々ジュラルミンA7075</source>
        <translation>Extra super duralumin A7075</translation>
    </message>
    <message>
        <source>合成石英ｶﾞﾗｽ(20℃)</source>
        <translation>Fused silica (20 °C)</translation>
    </message>
    <message>
        <source>建築構造用SN400B</source>
        <translation>Building structural steel SN400B</translation>
    </message>
    <message>
        <source>建築構造用SN490B</source>
        <translation>Building structural steel SN490B</translation>
    </message>
    <message>
        <source>溶接構造用SM490A</source>
        <translation>Welded structural steel SM490A</translation>
    </message>
    <message>
        <source>一般構造用炭素鋼鋼管STK400</source>
        <translation>Structural carbon steel tube STK400</translation>
    </message>
    <message>
        <source>一般構造用角形鋼管STKR400</source>
        <translation>Structural square tube STKR400</translation>
    </message>
    <message>
        <source>一般構造用軽量形鋼SSC400</source>
        <translation>Light gauge steel SSC400</translation>
    </message>
    <message>
        <source>建築構造用冷間ロール成形角形鋼管BCR295</source>
        <translation>Cold roll-formed square tube BCR295</translation>
    </message>
    <message>
        <source>角材</source>
        <translation>Solid rectangle</translation>
    </message>
    <message>
        <source>中空角材</source>
        <translation>Hollow rectangle</translation>
    </message>
    <message>
        <source>丸棒</source>
        <translation>Solid round</translation>
    </message>
    <message>
        <source>中空丸棒</source>
        <translation>Hollow round</translation>
    </message>
    <message>
        <source>直接入力</source>
        <translation>Direct input</translation>
    </message>
    <message>
        <source>JIS形鋼</source>
        <translation>JIS steel section</translation>
    </message>
    <message>
        <source>H形鋼</source>
        <translation>H section</translation>
    </message>
    <message>
        <source>溝形鋼</source>
        <translation>Channel</translation>
    </message>
    <message>
        <source>等辺山形鋼</source>
        <translation>Equal angle</translation>
    </message>
    <message>
        <source>不等辺山形鋼</source>
        <translation>Unequal angle</translation>
    </message>
    <message>
        <source>角形鋼管</source>
        <translation>Square hollow section</translation>
    </message>
    <message>
        <source>鋼管</source>
        <translation>Circular hollow section</translation>
    </message>
    <message>
        <source>リップ溝形鋼</source>
        <translation>Lipped channel</translation>
    </message>
    <message>
        <source>件名</source>
        <translation>Project</translation>
    </message>
    <message>
        <source>部材符号</source>
        <translation>Member mark</translation>
    </message>
    <message>
        <source>用途</source>
        <translation>Building use</translation>
    </message>
    <message>
        <source>設計者</source>
        <translation>Designed by</translation>
    </message>
    <message>
        <source>照査者</source>
        <translation>Checked by</translation>
    </message>
    <message>
        <source>承認者</source>
        <translation>Approved by</translation>
    </message>
    <message>
        <source>作成日</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>たわみ y(x)</source>
        <translation>Deflection y(x)</translation>
    </message>
    <message>
        <source>たわみ角 θ(x)</source>
        <translation>Slope θ(x)</translation>
    </message>
    <message>
        <source>せん断力 V(x)</source>
        <translation>Shear force V(x)</translation>
    </message>
    <message>
        <source>曲げモーメント M(x)</source>
        <translation>Bending moment M(x)</translation>
    </message>
    <message>
        <source>4つの図</source>
        <translation>All four</translation>
    </message>
    <message>
        <source>軸力</source>
        <translation>Axial force</translation>
    </message>
    <message>
        <source>柱</source>
        <translation>Column</translation>
    </message>
    <message>
        <source>フランジ</source>
        <translation>Flange</translation>
    </message>
    <message>
        <source>ウェブ</source>
        <translation>Web</translation>
    </message>
    <message>
        <source>辺</source>
        <translation>Wall</translation>
    </message>
    <message>
        <source>リップ</source>
        <translation>Lip</translation>
    </message>
    <message>
        <source>管壁</source>
        <translation>Pipe wall</translation>
    </message>
    <message>
        <source>H形鋼（広幅）</source>
        <translation>H section (wide flange)</translation>
    </message>
    <message>
        <source>H形鋼（中幅）</source>
        <translation>H section (medium flange)</translation>
    </message>
    <message>
        <source>H形鋼（細幅）</source>
        <translation>H section (narrow flange)</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>このヘルプを表示します。</source>
        <translation>Displays this help.</translation>
    </message>
    <message>
        <source>バージョン情報を表示します。</source>
        <translation>Displays version information.</translation>
    </message>
</context>
<context>
    <name>Curves</name>
    <message>
        <source>梁の解析</source>
        <translation>Beam analysis</translation>
    </message>
</context>
<context>
    <name>Form1</name>
    <message>
        <source>荷重の種類</source>
        <translation>Load case</translation>
    </message>
    <message>
        <source>断面二次モーメント I</source>
        <translation>Second moment I</translation>
    </message>
    <message>
        <source>梁の断面</source>
        <translation>Section</translation>
    </message>
    <message>
        <source>条件入力</source>
        <translation>Enter</translation>
    </message>
    <message>
        <source>断面積 =</source>
        <translation>Area =</translation>
    </message>
    <message>
        <source>断面積</source>
        <translation>Area</translation>
    </message>
    <message>
        <source>mm</source>
        <translation>mm</translation>
    </message>
    <message>
        <source>2</source>
        <translation>2</translation>
    </message>
    <message>
        <source>I =</source>
        <translation>I =</translation>
    </message>
    <message>
        <source>4</source>
        <translation>4</translation>
    </message>
    <message>
        <source>初期条件</source>
        <translation>Conditions</translation>
    </message>
    <message>
        <source>荷重</source>
        <translation>Load</translation>
    </message>
    <message>
        <source>W =</source>
        <translation>W =</translation>
    </message>
    <message>
        <source>kg</source>
        <translation>kg</translation>
    </message>
    <message>
        <source>スパン L</source>
        <translation>Span L</translation>
    </message>
    <message>
        <source>L =</source>
        <translation>L =</translation>
    </message>
    <message>
        <source>材質</source>
        <translation>Material</translation>
    </message>
    <message>
        <source>縦弾性係数 E</source>
        <translation>Modulus E</translation>
    </message>
    <message>
        <source>E =</source>
        <translation>E =</translation>
    </message>
    <message>
        <source>N/mm</source>
        <translation>N/mm</translation>
    </message>
    <message>
        <source>自重によるたわみ</source>
        <translation>Self weight</translation>
    </message>
    <message>
        <source>有</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>無</source>
        <translation>No</translation>
    </message>
    <message>
        <source>自重</source>
        <translation>Wt</translation>
    </message>
    <message>
        <source>自重の種類</source>
        <translation>Source of the self weight</translation>
    </message>
    <message>
        <source>計算値の有効桁数</source>
        <translation>Decimals</translation>
    </message>
    <message>
        <source>座屈</source>
        <translation>Buckling</translation>
    </message>
    <message>
        <source>末端条件</source>
        <translation>Ends</translation>
    </message>
    <message>
        <source>細長比</source>
        <translation>Slenderness</translation>
    </message>
    <message>
        <source>算出</source>
        <translation>Find</translation>
    </message>
    <message>
        <source>&gt;100</source>
        <translation>&gt;100</translation>
    </message>
    <message>
        <source>限界細長比</source>
        <translation>Limit slenderness</translation>
    </message>
    <message>
        <source>座屈荷重</source>
        <translation>Load</translation>
    </message>
    <message>
        <source>N</source>
        <translation>N</translation>
    </message>
    <message>
        <source>座屈応力</source>
        <translation>Stress</translation>
    </message>
    <message>
        <source>計算</source>
        <translation>Run</translation>
    </message>
    <message>
        <source>座屈荷重図</source>
        <translation>Buckling</translation>
    </message>
    <message>
        <source>長期</source>
        <translation>LT</translation>
    </message>
    <message>
        <source>短期</source>
        <translation>ST</translation>
    </message>
    <message>
        <source>fc N/mm²</source>
        <translation>fc N/mm²</translation>
    </message>
    <message>
        <source>許容圧縮応力度 fc（長期）</source>
        <translation>Allowable compressive stress fc (long term)</translation>
    </message>
    <message>
        <source>許容圧縮応力度 fc（短期）</source>
        <translation>Allowable compressive stress fc (short term)</translation>
    </message>
    <message>
        <source>Na kN</source>
        <translation>Na kN</translation>
    </message>
    <message>
        <source>許容軸力 Na（長期）</source>
        <translation>Allowable axial force Na (long term)</translation>
    </message>
    <message>
        <source>許容軸力 Na（短期）</source>
        <translation>Allowable axial force Na (short term)</translation>
    </message>
    <message>
        <source>オールクリア</source>
        <translation>Clear all</translation>
    </message>
    <message>
        <source>実行</source>
        <translation>Run</translation>
    </message>
    <message>
        <source>終了</source>
        <translation>Exit</translation>
    </message>
    <message>
        <source>最大たわみ</source>
        <translation>Max deflection</translation>
    </message>
    <message>
        <source>Ymax. =</source>
        <translation>Ymax. =</translation>
    </message>
    <message>
        <source>最大たわみ Ymax</source>
        <translation>Maximum deflection Ymax</translation>
    </message>
    <message>
        <source>最大たわみ角度</source>
        <translation>Max angle</translation>
    </message>
    <message>
        <source>θmax. =</source>
        <translation>θmax. =</translation>
    </message>
    <message>
        <source>最大たわみ角度 θmax</source>
        <translation>Maximum deflection angle θmax</translation>
    </message>
    <message>
        <source>°</source>
        <translation>°</translation>
    </message>
    <message>
        <source>荷重図</source>
        <translation>Load diagram</translation>
    </message>
    <message>
        <source>梁の断面形状</source>
        <translation>Section shape</translation>
    </message>
    <message>
        <source>制作 SORVEK 開発チーム</source>
        <translation>Made by the SORVEK developers</translation>
    </message>
    <message>
        <source>ファイル (F)</source>
        <translation>File (F)</translation>
    </message>
    <message>
        <source>設定 (S)</source>
        <translation>Options (S)</translation>
    </message>
    <message>
        <source>有効桁数</source>
        <translation>Decimals</translation>
    </message>
    <message>
        <source>表示 (V)</source>
        <translation>View (V)</translation>
    </message>
    <message>
        <source>ヘルプ (H)</source>
        <translation>Help (H)</translation>
    </message>
    <message>
        <source>ファイル読込み</source>
        <translation>Open file</translation>
    </message>
    <message>
        <source>ファイルを保存</source>
        <translation>Save file</translation>
    </message>
    <message>
        <source>計算書を印刷...</source>
        <translation>Print the calculation sheet...</translation>
    </message>
    <message>
        <source>計算書をPDFで保存...</source>
        <translation>Save the calculation sheet as PDF...</translation>
    </message>
    <message>
        <source>計算実行</source>
        <translation>Run the calculation</translation>
    </message>
    <message>
        <source>たわみ曲線と断面力</source>
        <translation>Deflection curve and section forces</translation>
    </message>
    <message>
        <source>バージョン情報</source>
        <translation>About</translation>
    </message>
    <message>
        <source>呼び名</source>
        <translation>Designation</translation>
    </message>
    <message>
        <source>CSVファイル(*.csv)</source>
        <translation>CSV files (*.csv)</translation>
    </message>
    <message>
        <source>PDFファイル(*.pdf)</source>
        <translation>PDF files (*.pdf)</translation>
    </message>
    <message>
        <source>有効細長比の制限（令第65条）</source>
        <translation>Limit of the effective slenderness (Order Art. 65)</translation>
    </message>
    <message>
        <source>有効細長比の判定（令第65条）</source>
        <translation>Verdict of the effective slenderness (Order Art. 65)</translation>
    </message>
</context>
<context>
    <name>Form10</name>
    <message>
        <source>荷重とスパンの設定</source>
        <translation>Load and span</translation>
    </message>
    <message>
        <source>総荷重</source>
        <translation>Total</translation>
    </message>
    <message>
        <source>kg</source>
        <translation>kg</translation>
    </message>
    <message>
        <source>スパン</source>
        <translation>Span</translation>
    </message>
    <message>
        <source>mm</source>
        <translation>mm</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>Form2</name>
    <message>
        <source>角材断面</source>
        <translation>Solid rectangle</translation>
    </message>
    <message>
        <source>幅 b</source>
        <translation>Width b</translation>
    </message>
    <message>
        <source>b =</source>
        <translation>b =</translation>
    </message>
    <message>
        <source>mm</source>
        <translation>mm</translation>
    </message>
    <message>
        <source>高さ h</source>
        <translation>Height h</translation>
    </message>
    <message>
        <source>h =</source>
        <translation>h =</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>Form3</name>
    <message>
        <source>中空角材断面</source>
        <translation>Hollow rectangle</translation>
    </message>
    <message>
        <source>計算方法</source>
        <translation>Method</translation>
    </message>
    <message>
        <source>計算 1</source>
        <translation>No. 1</translation>
    </message>
    <message>
        <source>計算 2</source>
        <translation>No. 2</translation>
    </message>
    <message>
        <source>幅</source>
        <translation>Width</translation>
    </message>
    <message>
        <source>幅 b1 =</source>
        <translation>b1 =</translation>
    </message>
    <message>
        <source>幅 b1</source>
        <translation>Width b1</translation>
    </message>
    <message>
        <source>mm</source>
        <translation>mm</translation>
    </message>
    <message>
        <source>幅 b2 =</source>
        <translation>b2 =</translation>
    </message>
    <message>
        <source>幅 b2</source>
        <translation>Width b2</translation>
    </message>
    <message>
        <source>高さ</source>
        <translation>Height</translation>
    </message>
    <message>
        <source>高さ h1 =</source>
        <translation>h1 =</translation>
    </message>
    <message>
        <source>高さ h1</source>
        <translation>Height h1</translation>
    </message>
    <message>
        <source>高さ h2 =</source>
        <translation>h2 =</translation>
    </message>
    <message>
        <source>高さ h2</source>
        <translation>Height h2</translation>
    </message>
    <message>
        <source>幅，高さ</source>
        <translation>Sizes</translation>
    </message>
    <message>
        <source>厚さ t =</source>
        <translation>Thk. t =</translation>
    </message>
    <message>
        <source>厚さ t</source>
        <translation>Thickness t</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>Form4</name>
    <message>
        <source>丸棒断面</source>
        <translation>Solid round</translation>
    </message>
    <message>
        <source>条件</source>
        <translation>Given</translation>
    </message>
    <message>
        <source>直径</source>
        <translation>Dia.</translation>
    </message>
    <message>
        <source>半径</source>
        <translation>Rad.</translation>
    </message>
    <message>
        <source>直径 d =</source>
        <translation>Dia. d =</translation>
    </message>
    <message>
        <source>直径 d</source>
        <translation>Diameter d</translation>
    </message>
    <message>
        <source>mm</source>
        <translation>mm</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>半径 r =</source>
        <translation>Rad. r =</translation>
    </message>
    <message>
        <source>半径 r</source>
        <translation>Radius r</translation>
    </message>
</context>
<context>
    <name>Form5</name>
    <message>
        <source>中空丸棒</source>
        <translation>Hollow round</translation>
    </message>
    <message>
        <source>外径 d1 =</source>
        <translation>Outer d1 =</translation>
    </message>
    <message>
        <source>外径 d1</source>
        <translation>Outer diameter d1</translation>
    </message>
    <message>
        <source>mm</source>
        <translation>mm</translation>
    </message>
    <message>
        <source>内径 d2 =</source>
        <translation>Inner d2 =</translation>
    </message>
    <message>
        <source>内径 d2</source>
        <translation>Inner diameter d2</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>Form6</name>
    <message>
        <source>直接入力</source>
        <translation>Direct input</translation>
    </message>
    <message>
        <source>断面二次モーメント I =</source>
        <translation>Second moment I =</translation>
    </message>
    <message>
        <source>断面二次モーメント I</source>
        <translation>Second moment of area I</translation>
    </message>
    <message>
        <source>mm</source>
        <translation>mm</translation>
    </message>
    <message>
        <source>4</source>
        <translation>4</translation>
    </message>
    <message>
        <source>断面積 A =</source>
        <translation>Area A =</translation>
    </message>
    <message>
        <source>断面積 A</source>
        <translation>Area A</translation>
    </message>
    <message>
        <source>2</source>
        <translation>2</translation>
    </message>
    <message>
        <source>弱軸の断面二次モーメント Imin（座屈用）=</source>
        <translation>Weak-axis Imin (for buckling) =</translation>
    </message>
    <message>
        <source>弱軸の断面二次モーメント Imin（座屈用）</source>
        <translation>Weak-axis second moment Imin (for buckling)</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>Holds</name>
    <message>
        <source>固定</source>
        <translation>Fixed</translation>
    </message>
    <message>
        <source>自由</source>
        <translation>Free</translation>
    </message>
    <message>
        <source>ばね</source>
        <translation>Spring</translation>
    </message>
</context>
<context>
    <name>JisSectionForm</name>
    <message>
        <source>JIS形鋼の選択</source>
        <translation>JIS steel section</translation>
    </message>
    <message>
        <source>形鋼の種類</source>
        <translation>Family</translation>
    </message>
    <message>
        <source>寸法で絞り込み（例 200x100）</source>
        <translation>Filter by size (e.g. 200x100)</translation>
    </message>
    <message>
        <source>寸法で絞り込み</source>
        <translation>Filter by size</translation>
    </message>
    <message>
        <source>呼び寸法</source>
        <translation>Size</translation>
    </message>
    <message>
        <source>断面図</source>
        <translation>Section</translation>
    </message>
    <message>
        <source>規格</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>曲げの軸</source>
        <translation>Bending axis</translation>
    </message>
    <message>
        <source>強軸（x軸）</source>
        <translation>Strong (x axis)</translation>
    </message>
    <message>
        <source>弱軸（y軸）</source>
        <translation>Weak (y axis)</translation>
    </message>
    <message>
        <source>断面性能</source>
        <translation>Properties</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>断面積 A</source>
        <translation>Area A</translation>
    </message>
    <message>
        <source>単位質量</source>
        <translation>Mass per metre</translation>
    </message>
    <message>
        <source>断面二次モーメント Ix</source>
        <translation>Second moment Ix</translation>
    </message>
    <message>
        <source>断面二次モーメント Iy</source>
        <translation>Second moment Iy</translation>
    </message>
    <message>
        <source>断面係数 Zx</source>
        <translation>Section modulus Zx</translation>
    </message>
    <message>
        <source>断面係数 Zy</source>
        <translation>Section modulus Zy</translation>
    </message>
    <message>
        <source>断面二次半径 ix</source>
        <translation>Radius of gyration ix</translation>
    </message>
    <message>
        <source>断面二次半径 iy</source>
        <translation>Radius of gyration iy</translation>
    </message>
    <message>
        <source>断面二次モーメント Iu</source>
        <translation>Second moment Iu</translation>
    </message>
    <message>
        <source>断面二次モーメント Iv</source>
        <translation>Second moment Iv</translation>
    </message>
    <message>
        <source>断面二次半径 iv</source>
        <translation>Radius of gyration iv</translation>
    </message>
    <message>
        <source>幅厚比（鋼構造許容応力度設計規準 8）</source>
        <translation>Width-thickness ratios (AIJ allowable stress design standard for steel structures, 8)</translation>
    </message>
    <message>
        <source>板要素</source>
        <translation>Plate</translation>
    </message>
    <message>
        <source>幅厚比</source>
        <translation>Ratio</translation>
    </message>
    <message>
        <source>制限値</source>
        <translation>Limit</translation>
    </message>
    <message>
        <source>判定</source>
        <translation>Verdict</translation>
    </message>
    <message>
        <source>幅厚比の F と E</source>
        <translation>F and E of the width-thickness ratios</translation>
    </message>
    <message>
        <source>幅厚比 %1</source>
        <translation>Width-thickness ratio %1</translation>
    </message>
    <message>
        <source>制限値 %1</source>
        <translation>Limit %1</translation>
    </message>
    <message>
        <source>適合</source>
        <translation>Within</translation>
    </message>
    <message>
        <source>超過</source>
        <translation>Beyond</translation>
    </message>
    <message>
        <source>判定 %1</source>
        <translation>Verdict %1</translation>
    </message>
</context>
<context>
    <name>ListSummary</name>
    <message>
        <source>符号</source>
        <translation>Mark</translation>
    </message>
    <message>
        <source>断面</source>
        <translation>Section</translation>
    </message>
    <message>
        <source>支持</source>
        <translation>Support</translation>
    </message>
    <message>
        <source>スパン</source>
        <translation>Spans</translation>
    </message>
    <message>
        <source>支配組合せ</source>
        <translation>Governing combination</translation>
    </message>
    <message>
        <source>曲げ</source>
        <translation>Bending</translation>
    </message>
    <message>
        <source>せん断</source>
        <translation>Shear</translation>
    </message>
    <message>
        <source>たわみ</source>
        <translation>Deflection</translation>
    </message>
    <message>
        <source>判定</source>
        <translation>Verdict</translation>
    </message>
</context>
<context>
    <name>LoadTable</name>
    <message>
        <source>荷重</source>
        <translation>Loads</translation>
    </message>
    <message>
        <source>種類</source>
        <translation>Kind</translation>
    </message>
    <message>
        <source>位置 x / 始点 x₁</source>
        <translation>x / x₁</translation>
    </message>
    <message>
        <source>終点 x₂</source>
        <translation>x₂</translation>
    </message>
    <message>
        <source>値</source>
        <translation>Value</translation>
    </message>
    <message>
        <source>面圧</source>
        <translation>Pressure</translation>
    </message>
    <message>
        <source>負担幅</source>
        <translation>Width</translation>
    </message>
    <message>
        <source>立上り</source>
        <translation>Rise</translation>
    </message>
</context>
<context>
    <name>Messages</name>
    <message>
        <source>荷重の種類を選択して下さい。</source>
        <translation>Choose the type of load.</translation>
    </message>
    <message>
        <source>荷重に半角数値を入力して下さい。</source>
        <translation>Enter a number for the load.</translation>
    </message>
    <message>
        <source>スパンに0より大きい半角数値を入力して下さい。</source>
        <translation>Enter a number greater than 0 for the span.</translation>
    </message>
    <message>
        <source>縦弾性係数に0より大きい半角数値を入力して下さい。</source>
        <translation>Enter a number greater than 0 for the modulus of elasticity.</translation>
    </message>
    <message>
        <source>断面二次モーメントが設定されていません。「条件入力」で断面を設定して下さい。</source>
        <translation>The moment of inertia is not set. Set the section in &quot;Conditions&quot;.</translation>
    </message>
    <message>
        <source>自重に半角数値を入力して下さい。</source>
        <translation>Enter a number for the self weight.</translation>
    </message>
    <message>
        <source>入力値</source>
        <translation>Entered</translation>
    </message>
    <message>
        <source>計算値</source>
        <translation>Calculated</translation>
    </message>
    <message>
        <source>断面積が分からないため、自重を計算できません。「条件入力」で断面積 A を入力するか、自重を入力して下さい。</source>
        <translation>The section area is not known, so the self weight cannot be calculated. Enter the section area A in &quot;Conditions&quot;, or enter the self weight.</translation>
    </message>
    <message>
        <source>材質が分からないため、自重を計算できません。材質を一覧から選ぶか、自重を入力して下さい。</source>
        <translation>The material is not known, so the self weight cannot be calculated. Choose a material from the list, or enter the self weight.</translation>
    </message>
    <message>
        <source>形鋼の寸法を一覧から選択して下さい。</source>
        <translation>Choose the size of the steel section from the list.</translation>
    </message>
    <message>
        <source>末端条件を選択して下さい。</source>
        <translation>Choose the end conditions.</translation>
    </message>
    <message>
        <source>断面積が設定されていません。「条件入力」で断面の形状を設定して下さい。</source>
        <translation>The section area is not set. Set the shape of the section in &quot;Conditions&quot;.</translation>
    </message>
    <message>
        <source>弱軸の断面二次モーメント Imin が分かりません。「条件入力」で断面を設定して下さい（直接入力では Imin を入力します）。</source>
        <translation>The weak-axis moment of inertia Imin is not known. Set the section in &quot;Conditions&quot; (for a section entered directly, enter Imin).</translation>
    </message>
    <message>
        <source>計算結果が数値の範囲を超えました。入力値を確かめて下さい。</source>
        <translation>A result is beyond the range of numbers. Check the input values.</translation>
    </message>
    <message>
        <source>細長比 λ = %1, λp = %2 以下のため、オイラーの式は適用範囲外です。</source>
        <translation>The slenderness ratio λ = %1 is λp = %2 or less, so Euler&apos;s formula does not apply.</translation>
    </message>
    <message>
        <source>「実行」で計算すると、その梁を表示します。</source>
        <translation>Calculate with &quot;Run&quot; to show the beam.</translation>
    </message>
    <message>
        <source>オールクリアで計算結果が消去されました。</source>
        <translation>&quot;Clear all&quot; has cleared the results.</translation>
    </message>
    <message>
        <source>結果ファイルを読み込みました。「実行」で計算すると、その梁を表示します。</source>
        <translation>The result file has been read. Calculate with &quot;Run&quot; to show its beam.</translation>
    </message>
    <message>
        <source>計算書を作るには、先に「実行」で計算して下さい。</source>
        <translation>To make a calculation sheet, calculate with &quot;Run&quot; first.</translation>
    </message>
    <message>
        <source>断面係数 Z に0より大きい半角数値を入力して下さい。</source>
        <translation>Enter a number greater than 0 for the section modulus Z.</translation>
    </message>
    <message>
        <source>材料の強さに0より大きい半角数値を入力して下さい。</source>
        <translation>Enter a number greater than 0 for the material strength.</translation>
    </message>
    <message>
        <source>たわみ制限 L/ に0より大きい半角数値を入力して下さい。</source>
        <translation>Enter a number greater than 0 for the deflection limit L/.</translation>
    </message>
    <message>
        <source>位置 x に0から%1までの半角数値を入力して下さい。</source>
        <translation>Enter a number from 0 to %1 for the position x.</translation>
    </message>
    <message>
        <source>左 %1 / 右 %2</source>
        <translation>left %1 / right %2</translation>
    </message>
    <message>
        <source>、</source>
        <translation>, </translation>
    </message>
    <message>
        <source>%1 に図を保存できませんでした。
%2</source>
        <translation>The figure could not be saved to %1.
%2</translation>
    </message>
    <message>
        <source>書き込めません。</source>
        <translation>Cannot write to the file.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>NG（たわみ）</source>
        <translation>NG (deflection)</translation>
    </message>
    <message>
        <source>NG（応力）</source>
        <translation>NG (stress)</translation>
    </message>
    <message>
        <source>NG（たわみ・応力）</source>
        <translation>NG (deflection, stress)</translation>
    </message>
    <message>
        <source>判定不可（微小変形の範囲外）</source>
        <translation>No verdict (beyond small-deflection theory)</translation>
    </message>
    <message>
        <source>最大たわみがスパンの1/10を超えています。計算式の前提である微小変形理論は成り立ちません。</source>
        <translation>The largest deflection exceeds 1/10 of the span. The small-deflection theory that the formulas assume does not hold.</translation>
    </message>
    <message>
        <source>断面係数が不明のため、応力は計算していません。</source>
        <translation>The section modulus is not known, so the stress is not calculated.</translation>
    </message>
    <message>
        <source>材料の強さが不明のため、安全率と応力の判定は出していません。</source>
        <translation>The material strength is not known, so no safety factor or stress verdict is given.</translation>
    </message>
    <message>
        <source>たわみ制限が不明のため、許容たわみとたわみの判定は出していません。</source>
        <translation>The deflection limit is not known, so no allowable deflection or deflection verdict is given.</translation>
    </message>
    <message>
        <source>数値の範囲を超えた計算結果は記載していません。</source>
        <translation>Results beyond the range of numbers are not given.</translation>
    </message>
    <message>
        <source>梁の計算結果が数値の範囲を超えたため、断面力・応力と曲線は記載していません。</source>
        <translation>The beam&apos;s results are beyond the range of numbers, so the internal forces, the stresses and the curves are not given.</translation>
    </message>
    <message>
        <source>連続梁のため、応力と変形は弾性解析による。</source>
        <translation>Continuous beam: stresses and deformations by elastic analysis.</translation>
    </message>
    <message>
        <source>応力と変形は弾性解析による。</source>
        <translation>Stresses and deformations by elastic analysis.</translation>
    </message>
    <message>
        <source>有限の数値ではありません</source>
        <translation>not a finite number</translation>
    </message>
    <message>
        <source>0より大きい数値ではありません</source>
        <translation>not a number greater than 0</translation>
    </message>
    <message>
        <source>梁の範囲外です</source>
        <translation>outside the beam</translation>
    </message>
    <message>
        <source>ほかの支点と同じ位置です</source>
        <translation>at the same place as another support</translation>
    </message>
    <message>
        <source>支点が近すぎるため、正しく解けません（x = %1 と %2）</source>
        <translation>the supports are too close together to be solved correctly (x = %1 and %2)</translation>
    </message>
    <message>
        <source>終点が始点より右にありません</source>
        <translation>the end is not to the right of the start</translation>
    </message>
    <message>
        <source>支点がないため、梁は曲がらずに動きます。支点を加えて下さい。</source>
        <translation>The beam has no support, so it moves without bending. Add a support.</translation>
    </message>
    <message>
        <source>鉛直方向を支える支点がないため、梁は曲がらずに上下に動きます。鉛直を固定かばねにして下さい。</source>
        <translation>No support holds the beam vertically, so it moves up and down without bending. Make a support fixed or a spring vertically.</translation>
    </message>
    <message>
        <source>鉛直方向の支えが x = %1 の一か所だけで回転が自由なため、梁は曲がらずに回ります。支点か回転の拘束を加えて下さい。</source>
        <translation>The beam is held vertically only at x = %1 and is free to rotate there, so it turns without bending. Add a support or a rotational restraint.</translation>
    </message>
    <message>
        <source>0より大きい半角数値を入力して下さい。</source>
        <translation>Enter a number greater than 0.</translation>
    </message>
    <message>
        <source>外寸を内寸より大きい値で入力して下さい。</source>
        <translation>Enter outer dimensions larger than the inner ones.</translation>
    </message>
    <message>
        <source>厚さが幅又は高さを越えています。</source>
        <translation>The thickness exceeds the width or the height.</translation>
    </message>
    <message>
        <source>内径が外径を越えています。</source>
        <translation>The inner diameter exceeds the outer diameter.</translation>
    </message>
    <message>
        <source>弱軸の断面二次モーメント Imin は I 以下の値で入力して下さい。</source>
        <translation>Enter a weak-axis moment of inertia Imin no greater than I.</translation>
    </message>
    <message>
        <source>寸法が大きすぎて断面性能を計算できません。</source>
        <translation>The dimensions are too large to calculate the section properties.</translation>
    </message>
    <message>
        <source>寸法が小さすぎて断面性能を計算できません。</source>
        <translation>The dimensions are too small to calculate the section properties.</translation>
    </message>
    <message>
        <source>総荷重とスパンに0より大きい半角数値を入力して下さい。</source>
        <translation>Enter numbers greater than 0 for the total load and the span.</translation>
    </message>
    <message>
        <source>この梁は保存できません。
%1</source>
        <translation>This beam cannot be saved.
%1</translation>
    </message>
    <message>
        <source>ファイルを保存できませんでした。
%1
%2</source>
        <translation>The file could not be saved.
%1
%2</translation>
    </message>
    <message>
        <source>ファイルを読み込めませんでした。
%1
%2</source>
        <translation>The file could not be read.
%1
%2</translation>
    </message>
    <message>
        <source>計算書を保存できませんでした。
%1
%2</source>
        <translation>The calculation sheet could not be saved.
%1
%2</translation>
    </message>
    <message>
        <source>%1 は既に存在します。
置き換えますか?</source>
        <translation>%1 already exists.
Do you want to replace it?</translation>
    </message>
    <message>
        <source>%1 は読み取り専用です。
置き換えますか?</source>
        <translation>%1 is read-only.
Do you want to replace it?</translation>
    </message>
    <message>
        <source>通常のファイルではありません。</source>
        <translation>Not a regular file.</translation>
    </message>
    <message>
        <source>読み取り専用のファイルのため置き換えません。</source>
        <translation>The file is read-only, so it is not replaced.</translation>
    </message>
    <message>
        <source>結果ファイルとしては大きすぎます（%1バイトを超えています）。</source>
        <translation>Too large for a result file (over %1 bytes).</translation>
    </message>
    <message>
        <source>「%1」の文字「%2」(%3)はShift_JISで保存できません。</source>
        <translation>The character &quot;%2&quot; (%3) in &quot;%1&quot; cannot be saved in Shift_JIS.</translation>
    </message>
    <message>
        <source>ファイルの項目が%1個に足りません（%2個）。</source>
        <translation>The file has %2 fields, fewer than %1.</translation>
    </message>
    <message>
        <source>ファイルが%1番目の項目の引用符の途中で終わっています。</source>
        <translation>The file ends inside the quotes of field %1.</translation>
    </message>
    <message>
        <source>ファイルの%1番目の項目に%2として読めないバイトがあります。</source>
        <translation>Field %1 of the file has bytes that cannot be read as %2.</translation>
    </message>
    <message>
        <source>計算書を描けませんでした。</source>
        <translation>The calculation sheet could not be drawn.</translation>
    </message>
    <message>
        <source>「%1」が1ページに収まらないため、計算書を作れません。</source>
        <translation>&quot;%1&quot; does not fit on one page, so the calculation sheet cannot be made.</translation>
    </message>
    <message>
        <source>用紙が小さく、本文を書く余白が残らないため、計算書を作れません。</source>
        <translation>The paper is too small to leave room for the text, so the calculation sheet cannot be made.</translation>
    </message>
    <message>
        <source>表題欄</source>
        <translation>Title block</translation>
    </message>
    <message>
        <source>欄に収まらないため、%1の末尾を「…」で省略しています。</source>
        <translation>The end of %1 is shortened to &quot;…&quot; to fit its box.</translation>
    </message>
    <message>
        <source>「%1」は%2文字までです。</source>
        <translation>&quot;%1&quot; holds up to %2 characters.</translation>
    </message>
    <message>
        <source>「%1」は%2文字までのため、その後ろを省きました。</source>
        <translation>&quot;%1&quot; holds up to %2 characters, so the rest was left out.</translation>
    </message>
    <message>
        <source>ディスクの空き容量が足りません。</source>
        <translation>There is not enough free space on the disk.</translation>
    </message>
    <message>
        <source>ファイルの大きさの上限に達したため、最後まで書き込めません。</source>
        <translation>The file size limit was reached, so the file could not be written to the end.</translation>
    </message>
    <message>
        <source>この場所に書き込む権限がありません。</source>
        <translation>You have no permission to write to this location.</translation>
    </message>
    <message>
        <source>読み取り専用のドライブ（ファイルシステム）には書き込めません。</source>
        <translation>A read-only drive (file system) cannot be written to.</translation>
    </message>
    <message>
        <source>保存先のフォルダーがありません。</source>
        <translation>The destination folder does not exist.</translation>
    </message>
    <message>
        <source>ファイル名がありません。</source>
        <translation>There is no file name.</translation>
    </message>
    <message>
        <source>ファイル名又はフォルダー名が長すぎます。</source>
        <translation>The file or folder name is too long.</translation>
    </message>
    <message>
        <source>ファイルが他のプログラムで使用中です。</source>
        <translation>The file is in use by another program.</translation>
    </message>
    <message>
        <source>開いているファイルが多すぎます。</source>
        <translation>Too many files are open.</translation>
    </message>
    <message>
        <source>ディスクの読み書きに失敗しました。</source>
        <translation>Reading from or writing to the disk failed.</translation>
    </message>
    <message>
        <source>ファイルを最後まで書き込めませんでした。</source>
        <translation>The file could not be written to the end.</translation>
    </message>
    <message>
        <source>書き込めませんでした（%1）。</source>
        <translation>Could not write (%1).</translation>
    </message>
    <message>
        <source>%1 の%2行目: %3</source>
        <translation>%1, line %2: %3</translation>
    </message>
    <message>
        <source>寸法が%1個ではありません（%2個）。</source>
        <translation>The line has %2 dimensions, not %1.</translation>
    </message>
    <message>
        <source>「%1」は0より大きい半角数値ではありません。</source>
        <translation>&quot;%1&quot; is not a number greater than 0.</translation>
    </message>
    <message>
        <source>この寸法では断面の形になりません。</source>
        <translation>These dimensions do not make the shape of a section.</translation>
    </message>
    <message>
        <source>%1 は %2 に既にあります。</source>
        <translation>%1 is already in %2.</translation>
    </message>
    <message>
        <source>JIS形鋼の表に「%1」はありません。</source>
        <translation>&quot;%1&quot; is not in the JIS steel section tables.</translation>
    </message>
    <message>
        <source>JIS形鋼の断面性能を、断面の輪郭から求めて JSON（mm 単位）で出力します。</source>
        <translation>Works out the section properties of JIS steel sections from their outlines and writes them as JSON (in mm).</translation>
    </message>
    <message>
        <source>呼び名の断面性能を出力します（例: H-200x100x5.5x8。× は x でも可）。</source>
        <translation>Writes the section properties of a designation (e.g. H-200x100x5.5x8; × may be written as x).</translation>
    </message>
    <message>
        <source>表にある呼び名を 1 行に 1 つずつ出力します。</source>
        <translation>Lists the designations in the tables, one per line.</translation>
    </message>
    <message>
        <source>呼び名</source>
        <translation>designation</translation>
    </message>
    <message>
        <source>梁のファイルを解き、反力・最大値・--at の位置での値を JSON（mm, N 単位）で出力します。</source>
        <translation>Solves a beam file and writes the reactions, the largest values and the values at the --at positions as JSON (in mm and N).</translation>
    </message>
    <message>
        <source>--solve で値を求める位置 x（mm、カンマ区切り。例: 0,1500,4000）。</source>
        <translation>The positions x at which --solve gives the values (mm, comma-separated, e.g. 0,1500,4000).</translation>
    </message>
    <message>
        <source>梁のファイルの計算書を、位置引数に指定した PDF ファイルに書き出します。</source>
        <translation>Writes the calculation sheet of a beam file to the PDF file given as a positional argument.</translation>
    </message>
    <message>
        <source>出力.pdf</source>
        <translation>output.pdf</translation>
    </message>
    <message>
        <source>--sheet には書き出す PDF ファイルを 1 つ指定して下さい。</source>
        <translation>Give --sheet one PDF file to write.</translation>
    </message>
    <message>
        <source>ファイル</source>
        <translation>file</translation>
    </message>
    <message>
        <source>位置</source>
        <translation>positions</translation>
    </message>
    <message>
        <source>--at: 「%1」は 0〜%2 mm の半角数値ではありません。</source>
        <translation>--at: &quot;%1&quot; is not a number from 0 to %2 mm.</translation>
    </message>
    <message>
        <source>--at は --solve とともに指定して下さい。</source>
        <translation>Use --at together with --solve.</translation>
    </message>
    <message>
        <source>--solve で最上位に出力する荷重の組合せの名前（既定: 検定比の最も大きい組合せ）。</source>
        <translation>The name of the load combination that --solve writes at the top level (default: the combination with the largest check ratio).</translation>
    </message>
    <message>
        <source>組合せ</source>
        <translation>Combination</translation>
    </message>
    <message>
        <source>--combination は --solve とともに指定して下さい。</source>
        <translation>Use --combination together with --solve.</translation>
    </message>
    <message>
        <source>--combination: 荷重の組合せ「%1」はありません（あるのは %2）。</source>
        <translation>--combination: there is no load combination &quot;%1&quot; (there are %2).</translation>
    </message>
    <message>
        <source>--section、--sections、--solve か --sheet を指定して下さい。</source>
        <translation>Give --section, --sections, --solve or --sheet.</translation>
    </message>
    <message>
        <source>梁のファイルとしては大きすぎます（%1バイトを超えています）。</source>
        <translation>Too large for a beam file (over %1 bytes).</translation>
    </message>
    <message>
        <source>JSONとして読めません（%1バイト目付近: %2）。</source>
        <translation>Not readable as JSON (near byte %1: %2).</translation>
    </message>
    <message>
        <source>JSONのオブジェクトではありません。</source>
        <translation>Not a JSON object.</translation>
    </message>
    <message>
        <source>SORVEKの梁のファイルではありません</source>
        <translation>not a SORVEK beam file</translation>
    </message>
    <message>
        <source>版 %1 は読めません（読めるのは版 %2 までです）</source>
        <translation>version %1 cannot be read (this program reads up to version %2)</translation>
    </message>
    <message>
        <source>1以上の整数ではありません</source>
        <translation>not an integer of 1 or more</translation>
    </message>
    <message>
        <source>ありません</source>
        <translation>missing</translation>
    </message>
    <message>
        <source>数値ではありません</source>
        <translation>not a number</translation>
    </message>
    <message>
        <source>数値が小さすぎます</source>
        <translation>the number is too small</translation>
    </message>
    <message>
        <source>数値が大きすぎます</source>
        <translation>the number is too large</translation>
    </message>
    <message>
        <source>文字列ではありません</source>
        <translation>not a string</translation>
    </message>
    <message>
        <source>配列ではありません</source>
        <translation>not an array</translation>
    </message>
    <message>
        <source>オブジェクトではありません</source>
        <translation>not an object</translation>
    </message>
    <message>
        <source>&quot;fixed&quot;、&quot;free&quot; またはばねの剛性の数値ではありません</source>
        <translation>not &quot;fixed&quot;, &quot;free&quot; or a number for a spring stiffness</translation>
    </message>
    <message>
        <source>&quot;strong&quot; でも &quot;weak&quot; でもありません</source>
        <translation>neither &quot;strong&quot; nor &quot;weak&quot;</translation>
    </message>
    <message>
        <source>&quot;long&quot; でも &quot;short&quot; でもありません</source>
        <translation>neither &quot;long&quot; nor &quot;short&quot;</translation>
    </message>
    <message>
        <source>true でも false でもありません</source>
        <translation>neither true nor false</translation>
    </message>
    <message>
        <source>「%1」に一致するJIS形鋼がありません</source>
        <translation>no JIS steel section matches &quot;%1&quot;</translation>
    </message>
    <message>
        <source>%1 mm⁴ は %2 の%3の I %4 mm⁴ と一致しません</source>
        <translation>%1 mm⁴ does not match the %3 I of %2, %4 mm⁴</translation>
    </message>
    <message>
        <source>%1 mm⁴ は %2 の強軸の I %3 mm⁴ とも弱軸の I %4 mm⁴ とも一致しません</source>
        <translation>%1 mm⁴ matches neither the strong-axis I of %2, %3 mm⁴, nor its weak-axis I, %4 mm⁴</translation>
    </message>
    <message>
        <source>強軸</source>
        <translation>strong-axis</translation>
    </message>
    <message>
        <source>弱軸</source>
        <translation>weak-axis</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>現時点ではｼｽﾃﾑ情報を使用できません</source>
        <translation>System information is unavailable at this time</translation>
    </message>
    <message>
        <source>曲げ</source>
        <translation>Bending</translation>
    </message>
    <message>
        <source>せん断</source>
        <translation>Shear</translation>
    </message>
    <message>
        <source>たわみ</source>
        <translation>Deflection</translation>
    </message>
    <message>
        <source>告示1459</source>
        <translation>Notice 1459</translation>
    </message>
    <message>
        <source>曲げ（材料強度）</source>
        <translation>Bending vs. strength</translation>
    </message>
    <message>
        <source>NG（%1）</source>
        <translation>NG (%1)</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>・</source>
        <translation>; </translation>
    </message>
    <message>
        <source>断面検定（許容応力度）</source>
        <translation>Section check (allowable stress)</translation>
    </message>
    <message>
        <source>材料強度に対する照査（許容応力度による検定ではありません）</source>
        <translation>Checked against the material strength (not an allowable-stress check)</translation>
    </message>
    <message>
        <source>C = 1.75 + 1.05(M2/M1) + 0.3(M2/M1)² ≦ 2.3。M1, M2 は横補剛区間端の曲げモーメント（|M1| ≧ |M2|）、M2/M1 は複曲率で正、単曲率で負。区間内に端部より大きな曲げモーメントがあるときは C = 1。</source>
        <translation>C = 1.75 + 1.05(M2/M1) + 0.3(M2/M1)² ≦ 2.3. M1 and M2 are the bending moments at the ends of the segment between lateral bracing (|M1| ≧ |M2|); M2/M1 is positive in double curvature and negative in single curvature. Where a bending moment within the segment is larger than at its ends, C = 1.</translation>
    </message>
    <message>
        <source>D/L ≦ 1/15：告示1459により δ/L ≦ 1/250 を検定</source>
        <translation>D/L ≦ 1/15: δ/L ≦ 1/250 checked under MOC Notice No. 1459 (2000)</translation>
    </message>
    <message>
        <source>D/L &gt; 1/15：告示1459の検定は不要</source>
        <translation>D/L &gt; 1/15: no check under MOC Notice No. 1459 (2000) needed</translation>
    </message>
    <message>
        <source>圧縮フランジが連続して拘束されているため fb = ft としました。</source>
        <translation>The compression flange is continuously braced, so fb = ft.</translation>
    </message>
    <message>
        <source>直接入力の断面は圧縮フランジが分からないため、曲げを検定できません。梁せい h、圧縮フランジの断面積 Af とそのT形断面の i を入力するか、「圧縮フランジは連続して拘束」を選んで下さい。</source>
        <translation>The compression flange of a section entered directly is not known, so its bending cannot be checked. Enter the depth h, the compression flange area Af and the i of its T-section, or choose &quot;Compression flange continuously braced&quot;.</translation>
    </message>
    <message>
        <source>板厚の入力が無いため、F は板厚 40 mm 以下の値としました。</source>
        <translation>No plate thickness is given, so F is taken for a thickness of 40 mm or less.</translation>
    </message>
    <message>
        <source>鋼構造設計規準は E = %1 N/mm² を用います（この梁の E はこれと異なります）。</source>
        <translation>The AIJ Design Standard for Steel Structures uses E = %1 N/mm² (this beam&apos;s E differs).</translation>
    </message>
    <message>
        <source>ステンレス鋼の許容応力度の規定は組み込んでいないため、許容応力度による検定は行わず、材料の強さに対して検討しました。</source>
        <translation>The allowable stresses of stainless steel are not built in, so no allowable-stress check was made; the member was checked against the material strength.</translation>
    </message>
    <message>
        <source>山形鋼は主軸まわりに分解し、σ = M(Iy·y − Ixy·x)/(Ix·Iy − Ixy²) の断面全周の最大値を曲げ応力度とし、たわみは荷重方向と直交方向の合成としました。</source>
        <translation>An angle is resolved about its principal axes: the bending stress is the largest σ = M(Iy·y − Ixy·x)/(Ix·Iy − Ixy²) around the whole section, and the deflection combines those along and across the load&apos;s direction.</translation>
    </message>
    <message>
        <source>横方向拘束ありのため、山形鋼を幾何軸まわりに検定しました。</source>
        <translation>With lateral restraint, the angle was checked about its geometric axes.</translation>
    </message>
    <message>
        <source>片持梁・張出し部の lb と C は設計者が定めるものです（自由端までの区間は C = 1）。上フランジに載る荷重は横座屈モーメントを下げます。</source>
        <translation>The lb and C of a cantilever or an overhang are for the designer to set (C = 1 for the segment up to the free end). A load on the top flange lowers the lateral buckling moment.</translation>
    </message>
    <message>
        <source>%2の%1</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>正</source>
        <translation>positive</translation>
    </message>
    <message>
        <source>負</source>
        <translation>negative</translation>
    </message>
    <message>
        <source>左張出し</source>
        <translation>Left overhang</translation>
    </message>
    <message>
        <source>右張出し</source>
        <translation>Right overhang</translation>
    </message>
    <message>
        <source>第%1スパン</source>
        <translation>Span %1</translation>
    </message>
    <message>
        <source>弱軸まわりの曲げのため fb = ft としました。</source>
        <translation>Bending about the weak axis, so fb = ft.</translation>
    </message>
    <message>
        <source>横座屈の生じない断面のため fb = ft としました。</source>
        <translation>The section does not buckle laterally, so fb = ft.</translation>
    </message>
    <message>
        <source>断面の寸法が検定に使えません。断面を設定し直して下さい。</source>
        <translation>The section&apos;s dimensions cannot be used for the check. Set the section again.</translation>
    </message>
    <message>
        <source>基準強度 F に0より大きい半角数値を入力して下さい。</source>
        <translation>Enter a number greater than 0 for the design strength F.</translation>
    </message>
    <message>
        <source>横補剛間隔 lb に0より大きい半角数値を入力して下さい。</source>
        <translation>Enter a number greater than 0 for the lateral bracing spacing lb.</translation>
    </message>
    <message>
        <source>横補剛間隔 lb は梁の長さの1/%1以上として下さい。</source>
        <translation>Make the lateral bracing spacing lb at least 1/%1 of the beam&apos;s length.</translation>
    </message>
    <message>
        <source>補正係数 C に1以上2.3以下の半角数値を入力して下さい。</source>
        <translation>Enter a number from 1 to 2.3 for the correction factor C.</translation>
    </message>
    <message>
        <source>&gt;%1</source>
        <translation>&gt;%1</translation>
    </message>
    <message>
        <source>Λ = 1500/√(F/1.5)（平13国交告第1024号）</source>
        <translation>Λ = 1500/√(F/1.5) (MLIT Notice No. 1024 (2001))</translation>
    </message>
    <message>
        <source>λp = π√(2E/σ0.2)（ジョンソンの放物線式との接点）</source>
        <translation>λp = π√(2E/σ0.2) (tangent point of Johnson&apos;s parabola)</translation>
    </message>
    <message>
        <source>準拠: 建築基準法施行令, 平12建告第2464号, 平13国交告第1024号, 平12建告第1459号, 日本建築学会「鋼構造設計規準」2002年版</source>
        <translation>Based on: Building Standard Law Enforcement Order, MOC Notice No. 2464 (2000), MLIT Notice No. 1024 (2001), MOC Notice No. 1459 (2000), AIJ Design Standard for Steel Structures, 2002 edition</translation>
    </message>
    <message>
        <source>以上より、本部材は%1荷重に対して安全である。%1荷重時の検定比 %2 ≤ 1.0 のため OK</source>
        <translation>Hence the member is safe under %1 loads: the %1 check ratio %2 ≤ 1.0, OK</translation>
    </message>
    <message>
        <source>以上より、本部材は%1荷重に対して安全でない。%1荷重時の検定比 %2 &gt; 1.0 のため NG</source>
        <translation>Hence the member is not safe under %1 loads: the %1 check ratio %2 &gt; 1.0, NG</translation>
    </message>
    <message>
        <source>スパンと張出し %2 のうち、検定比の大きい %1 を示しています（すべては計算書と --solve に）。</source>
        <translation>Showing the %1 of the %2 spans and overhangs with the largest check ratios (all of them are on the calculation sheet and in --solve).</translation>
    </message>
    <message>
        <source>知らないオプションです: --%1</source>
        <translation>Unknown option: --%1</translation>
    </message>
    <message>
        <source>計算しています…</source>
        <translation>Calculating…</translation>
    </message>
    <message>
        <source>メモリが足りないため計算できません。</source>
        <translation>Not enough memory to calculate.</translation>
    </message>
    <message>
        <source>check: %1</source>
        <translation>check: %1</translation>
    </message>
    <message>
        <source>「%1」は材質の一覧にありません（例: %2）</source>
        <translation>&quot;%1&quot; is not in the list of materials (e.g. %2)</translation>
    </message>
    <message>
        <source>材質を一覧から選ぶか、基準強度 F を入力して下さい。</source>
        <translation>Choose a material from the list, or enter the design strength F.</translation>
    </message>
    <message>
        <source>基準強度 F の無い材質のため、許容圧縮応力度 fc と許容軸力 Na は求めていません。</source>
        <translation>The material has no design strength F, so the allowable compressive stress fc and the allowable axial force Na are not worked out.</translation>
    </message>
    <message>
        <source>ステンレス鋼の許容圧縮応力度の規定は組み込んでいないため、許容圧縮応力度 fc と許容軸力 Na は求めていません。</source>
        <translation>The allowable compressive stresses of stainless steel are not built in, so the allowable compressive stress fc and the allowable axial force Na are not worked out.</translation>
    </message>
    <message>
        <source>λp = π√(E/σB)（破壊まで線形弾性）</source>
        <translation>λp = π√(E/σB) (linear elastic up to failure)</translation>
    </message>
    <message>
        <source>長期</source>
        <translation>Long-term</translation>
    </message>
    <message>
        <source>短期</source>
        <translation>Short-term</translation>
    </message>
    <message>
        <source>長期（積雪）</source>
        <translation>Long-term (snow)</translation>
    </message>
    <message>
        <source>短期（積雪）</source>
        <translation>Short-term (snow)</translation>
    </message>
    <message>
        <source>短期（暴風）</source>
        <translation>Short-term (wind)</translation>
    </message>
    <message>
        <source>短期（暴風・積雪）</source>
        <translation>Short-term (wind + snow)</translation>
    </message>
    <message>
        <source>短期（地震）</source>
        <translation>Short-term (seismic)</translation>
    </message>
    <message>
        <source>%1%2 N/m² × 負担幅 %3 m = %4 kN/m</source>
        <translation>%1%2 N/m² × tributary width %3 m = %4 kN/m</translation>
    </message>
    <message>
        <source>%1（%2）</source>
        <translation>%1 (%2) </translation>
    </message>
    <message>
        <source>%1 N/m²/cm × %2 cm × μb %3 = </source>
        <translation>%1 N/m²/cm × %2 cm × μb %3 = </translation>
    </message>
    <message>
        <source>（亀甲、立上り %1 mm）</source>
        <translation> (trapezoidal, rise %1 mm)</translation>
    </message>
    <message>
        <source>荷重ケース「%1」がありません</source>
        <translation>there is no load case &quot;%1&quot;</translation>
    </message>
    <message>
        <source>荷重ケース「%1」が二つあります</source>
        <translation>two load cases are named &quot;%1&quot;</translation>
    </message>
    <message>
        <source>積雪の単位荷重は0より大きく、深さは0以上、屋根勾配は0°から90°までの数値にして下さい</source>
        <translation>the snow unit load must be greater than 0, the depth 0 or more and the roof slope from 0° to 90°</translation>
    </message>
    <message>
        <source>立上りは0から荷重の長さの半分までです</source>
        <translation>the rise must be from 0 to half the load&apos;s length</translation>
    </message>
    <message>
        <source>&quot;dead&quot;、&quot;live&quot;、&quot;snow&quot;、&quot;wind&quot;、&quot;seismic&quot;、&quot;other&quot; のどれでもありません</source>
        <translation>not one of &quot;dead&quot;, &quot;live&quot;, &quot;snow&quot;, &quot;wind&quot;, &quot;seismic&quot;, &quot;other&quot;</translation>
    </message>
    <message>
        <source>&quot;general&quot; でも &quot;heavySnow&quot; でもありません</source>
        <translation>neither &quot;general&quot; nor &quot;heavySnow&quot;</translation>
    </message>
    <message>
        <source>令第85条の表の室の種類ではありません</source>
        <translation>not a room use of the table of Enforcement Order Art. 85</translation>
    </message>
    <message>
        <source>&quot;floor&quot;、&quot;girder&quot;、&quot;seismic&quot; のどれでもありません</source>
        <translation>not one of &quot;floor&quot;, &quot;girder&quot;, &quot;seismic&quot;</translation>
    </message>
    <message>
        <source>&quot;uniform&quot; でも &quot;trapezoid&quot; でもありません</source>
        <translation>neither &quot;uniform&quot; nor &quot;trapezoid&quot;</translation>
    </message>
    <message>
        <source>荷重の組合せ「%1」がありません</source>
        <translation>there is no load combination &quot;%1&quot;</translation>
    </message>
    <message>
        <source>交互荷重はスパンと張出しが合わせて%2までの梁に用います（この梁は%1）。積載荷重はすべてのスパンに載せて検定しました。</source>
        <translation>Pattern loading is for beams of up to %2 spans and overhangs in all (this beam has %1). The live load was checked on all spans.</translation>
    </message>
    <message>
        <source>交互荷重は二つ以上のスパンか張出しがある梁に用います。積載荷重は梁全体に載せて検定しました。</source>
        <translation>Pattern loading is for beams with two or more spans or overhangs. The live load was checked on the whole beam.</translation>
    </message>
    <message>
        <source>交互荷重では、横座屈の補正係数 C を荷重の並べ方ごとに求めず、安全側の C = 1 としました。</source>
        <translation>With pattern loading, the lateral buckling correction factor C is not worked out for each arrangement of the loads: C = 1 is taken, on the safe side.</translation>
    </message>
    <message>
        <source>編集 (&amp;E)</source>
        <translation>&amp;Edit</translation>
    </message>
    <message>
        <source>元に戻す</source>
        <translation>Undo</translation>
    </message>
    <message>
        <source>やり直し</source>
        <translation>Redo</translation>
    </message>
    <message>
        <source>行を追加</source>
        <translation>Add row</translation>
    </message>
    <message>
        <source>行を削除</source>
        <translation>Delete row</translation>
    </message>
    <message>
        <source>値をコピー</source>
        <translation>Copy values</translation>
    </message>
    <message>
        <source>閉じる</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>変更を保存しますか?</source>
        <translation>Do you want to save the changes?</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>破棄</source>
        <translation>Discard</translation>
    </message>
    <message>
        <source>キャンセル</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>%1%2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>表の切替</source>
        <translation>Tables</translation>
    </message>
    <message>
        <source>支点と荷重</source>
        <translation>Supports and loads</translation>
    </message>
    <message>
        <source>荷重ケース</source>
        <translation>Load case</translation>
    </message>
    <message>
        <source>分布</source>
        <translation>Shape</translation>
    </message>
    <message>
        <source>%1 kN/m²</source>
        <translation>%1 kN/m²</translation>
    </message>
    <message>
        <source>積雪 ρ %1 N/m²/cm × d %2 cm × μb %3</source>
        <translation>Snow ρ %1 N/m²/cm × d %2 cm × μb %3</translation>
    </message>
    <message>
        <source>積載荷重...</source>
        <translation>Live load...</translation>
    </message>
    <message>
        <source>積雪荷重...</source>
        <translation>Snow load...</translation>
    </message>
    <message>
        <source>積載荷重</source>
        <translation>Live load</translation>
    </message>
    <message>
        <source>室の種類</source>
        <translation>Room use</translation>
    </message>
    <message>
        <source>構造計算の対象</source>
        <translation>Calculated for</translation>
    </message>
    <message>
        <source>積雪荷重</source>
        <translation>Snow load</translation>
    </message>
    <message>
        <source>単位荷重 ρ</source>
        <translation>Unit load ρ</translation>
    </message>
    <message>
        <source>垂直積雪量 d</source>
        <translation>Snow depth d</translation>
    </message>
    <message>
        <source>屋根勾配 β</source>
        <translation>Roof slope β</translation>
    </message>
    <message>
        <source>屋根形状係数 μb</source>
        <translation>Shape factor μb</translation>
    </message>
    <message>
        <source>積雪荷重 S</source>
        <translation>Snow load S</translation>
    </message>
    <message>
        <source>荷重ケースと組合せ</source>
        <translation>Cases and combinations</translation>
    </message>
    <message>
        <source>名前</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>種類</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>表題</source>
        <translation>Title</translation>
    </message>
    <message>
        <source>長期・短期</source>
        <translation>Term</translation>
    </message>
    <message>
        <source>地域</source>
        <translation>Region</translation>
    </message>
    <message>
        <source>交互荷重</source>
        <translation>Pattern loading</translation>
    </message>
    <message>
        <source>ケースを追加</source>
        <translation>Add case</translation>
    </message>
    <message>
        <source>ケースを削除</source>
        <translation>Delete case</translation>
    </message>
    <message>
        <source>組合せを追加</source>
        <translation>Add combination</translation>
    </message>
    <message>
        <source>組合せを削除</source>
        <translation>Delete combination</translation>
    </message>
    <message>
        <source>既定に戻す</source>
        <translation>Defaults</translation>
    </message>
    <message>
        <source>組合せ%1</source>
        <translation>Combination %1</translation>
    </message>
    <message>
        <source>組合せの結果</source>
        <translation>Results</translation>
    </message>
    <message>
        <source>支配</source>
        <translation>Gov.</translation>
    </message>
    <message>
        <source>検定比が最大の組合せ</source>
        <translation>Combination with the largest check ratio</translation>
    </message>
    <message>
        <source>たわみ 検定比</source>
        <translation>Deflection ratio</translation>
    </message>
    <message>
        <source>曲線</source>
        <translation>Curves</translation>
    </message>
    <message>
        <source>包絡線</source>
        <translation>Envelope</translation>
    </message>
    <message>
        <source>単位「%1」はこの欄（%2）には使えません</source>
        <translation>the unit &quot;%1&quot; cannot be used in this box (%2)</translation>
    </message>
    <message>
        <source>単位「%1」はこの欄（%2）の単位にありません</source>
        <translation>&quot;%1&quot; is not a unit of this box (%2)</translation>
    </message>
    <message>
        <source>桁区切りの「,」を付けずに入力して下さい</source>
        <translation>enter the number without the thousands separator &quot;,&quot;</translation>
    </message>
    <message>
        <source>ファイルがありません。</source>
        <translation>The file does not exist.</translation>
    </message>
    <message>
        <source>このファイルを読む権限がありません。</source>
        <translation>You have no permission to read this file.</translation>
    </message>
    <message>
        <source>%1 %2 %3: %4</source>
        <translation>%1, %2, %3: %4</translation>
    </message>
    <message>
        <source>%1行目</source>
        <translation>row %1</translation>
    </message>
    <message>
        <source>入力が変更されました。「実行」で計算し直して下さい。</source>
        <translation>The inputs have changed. Press Run to calculate again.</translation>
    </message>
    <message>
        <source>位置 x</source>
        <translation>Position x</translation>
    </message>
    <message>
        <source>%1: %2 ≤ %3 = %4</source>
        <translation>%1: %2 ≤ %3 = %4</translation>
    </message>
    <message>
        <source>%1: %2 &gt; %3 = %4、有効幅 %5 mm（%6 mm を除く）</source>
        <translation>%1: %2 &gt; %3 = %4, effective width %5 mm (%6 mm left out)</translation>
    </message>
    <message>
        <source>有効断面: A = %1 mm²、Ix = %2 mm⁴、Iy = %3 mm⁴、Zx = %4 mm³、Zy = %5 mm³</source>
        <translation>Effective section: A = %1 mm², Ix = %2 mm⁴, Iy = %3 mm⁴, Zx = %4 mm³, Zy = %5 mm³</translation>
    </message>
    <message>
        <source>鋼管の径厚比 D/t が制限値を超えています。鋼構造許容応力度設計規準は有効断面を定めていないため、検定できません。</source>
        <translation>The pipe&apos;s diameter-thickness ratio D/t exceeds its limit. The AIJ Design Standard for Steel Structures defines no effective section for it, so the member cannot be checked.</translation>
    </message>
    <message>
        <source>幅厚比が制限値を超える板があるため、超過部分を除いた有効断面の A と Z で検定しました（鋼構造許容応力度設計規準 8）。</source>
        <translation>A plate exceeds its width-thickness limit: the member is checked with the A and Z of the effective section, the excess widths left out (AIJ Design Standard for Steel Structures 8).</translation>
    </message>
    <message>
        <source>リップ溝形鋼（JIS G 3350）には軽鋼構造の幅厚比と有効幅の規定を適用せず、鋼構造許容応力度設計規準の板要素として検討しました。</source>
        <translation>The lip channel (JIS G 3350) is checked as plates of the AIJ Design Standard for Steel Structures; the light-gauge rules for width-thickness ratios and effective widths were not applied.</translation>
    </message>
    <message>
        <source>令第65条により柱の有効細長比は%1以下</source>
        <translation>Enforcement Order Art. 65: a column&apos;s effective slenderness ratio is at most %1</translation>
    </message>
    <message>
        <source>令第65条により柱以外の圧縮材の有効細長比は%1以下</source>
        <translation>Enforcement Order Art. 65: the effective slenderness ratio of a compression member other than a column is at most %1</translation>
    </message>
    <message>
        <source>圧縮と曲げ</source>
        <translation>Compression and bending</translation>
    </message>
    <message>
        <source>圧縮と曲げ（引張側）</source>
        <translation>Compression and bending (tension side)</translation>
    </message>
    <message>
        <source>引張と曲げ</source>
        <translation>Tension and bending</translation>
    </message>
    <message>
        <source>引張と曲げ（圧縮側）</source>
        <translation>Tension and bending (compression side)</translation>
    </message>
    <message>
        <source>細長比</source>
        <translation>Slenderness</translation>
    </message>
    <message>
        <source>荷重面がせん断中心を通らないため部材にねじりが生じますが、ねじりは検討していません。</source>
        <translation>The load plane does not pass through the shear centre, so the member twists; torsion is not checked.</translation>
    </message>
    <message>
        <source>集中荷重と支点反力を受けるウェブの局部圧縮（クリップリング）は検討していません（鋼構造許容応力度設計規準 9.5）。</source>
        <translation>Web crippling under point loads and reactions is not checked (AIJ Design Standard for Steel Structures 9.5).</translation>
    </message>
    <message>
        <source>保有耐力横補剛は検討していません。</source>
        <translation>Lateral bracing for ultimate strength (保有耐力横補剛) is not checked.</translation>
    </message>
    <message>
        <source>軸力のある部材は基準強度 F のある炭素鋼に限り検定します。材質を選ぶか、F を入力して下さい。</source>
        <translation>A member with an axial force is checked only in carbon steel with a design strength F. Choose a material or type F.</translation>
    </message>
    <message>
        <source>座屈長さ lk を正の数で入力して下さい。</source>
        <translation>Type the buckling length lk as a positive number.</translation>
    </message>
    <message>
        <source>&quot;column&quot; でも &quot;other&quot; でもありません</source>
        <translation>neither &quot;column&quot; nor &quot;other&quot;</translation>
    </message>
    <message>
        <source>&quot;point&quot;、&quot;moment&quot;、&quot;distributed&quot;、&quot;area&quot;、&quot;axial&quot; のどれでもありません</source>
        <translation>not one of &quot;point&quot;, &quot;moment&quot;, &quot;distributed&quot;, &quot;area&quot;, &quot;axial&quot;</translation>
    </message>
    <message>
        <source>自重には JIS形鋼の断面 (section) が必要です</source>
        <translation>the self weight needs a JIS section (section)</translation>
    </message>
    <message>
        <source>自重を入れる荷重ケース G がありません</source>
        <translation>there is no load case G to put the self weight in</translation>
    </message>
    <message>
        <source>梁ファイルの梁を支える最も軽いJIS形鋼を選び、候補をJSONで出力します。</source>
        <translation>Selects the lightest JIS section that carries the beam of a beam file and writes the candidates as JSON.</translation>
    </message>
    <message>
        <source>調べるJIS形鋼の表（h-wide,h-medium,... をコンマ区切りで）。</source>
        <translation>The JIS tables to search (h-wide,h-medium,..., separated by commas).</translation>
    </message>
    <message>
        <source>表</source>
        <translation>tables</translation>
    </message>
    <message>
        <source>曲げの軸（strong または weak）。</source>
        <translation>The axis of bending (strong or weak).</translation>
    </message>
    <message>
        <source>軸</source>
        <translation>axis</translation>
    </message>
    <message>
        <source>梁せいの上限（mm）。</source>
        <translation>The largest depth (mm).</translation>
    </message>
    <message>
        <source>検定比の上限（例 0.90）。</source>
        <translation>The largest ratio (e.g. 0.90).</translation>
    </message>
    <message>
        <source>数値</source>
        <translation>number</translation>
    </message>
    <message>
        <source>--families: 「%1」はJIS形鋼の表の名前ではありません（%2）</source>
        <translation>--families: &quot;%1&quot; is not the name of a JIS table (%2)</translation>
    </message>
    <message>
        <source>--axis: 「%1」は strong でも weak でもありません</source>
        <translation>--axis: &quot;%1&quot; is neither strong nor weak</translation>
    </message>
    <message>
        <source>%1: 「%2」は正の数ではありません</source>
        <translation>%1: &quot;%2&quot; is not a positive number</translation>
    </message>
    <message>
        <source>梁ファイルの断面がJIS形鋼ではないため、--families で表を指定して下さい。</source>
        <translation>The beam file&apos;s section is not a JIS size: name the tables with --families.</translation>
    </message>
    <message>
        <source>--families、--axis、--max-depth、--max-ratio は --select とともに指定して下さい。</source>
        <translation>Give --families, --axis, --max-depth and --max-ratio with --select.</translation>
    </message>
    <message>
        <source>断面を選定...</source>
        <translation>Select Section...</translation>
    </message>
    <message>
        <source>断面の選定</source>
        <translation>Section Selection</translation>
    </message>
    <message>
        <source>JIS形鋼の表</source>
        <translation>JIS tables</translation>
    </message>
    <message>
        <source>曲げの軸</source>
        <translation>Axis of bending</translation>
    </message>
    <message>
        <source>梁せいの上限 (mm)</source>
        <translation>Largest depth (mm)</translation>
    </message>
    <message>
        <source>検定比の上限</source>
        <translation>Largest ratio</translation>
    </message>
    <message>
        <source>材質</source>
        <translation>Material</translation>
    </message>
    <message>
        <source>選定</source>
        <translation>Select</translation>
    </message>
    <message>
        <source>適用</source>
        <translation>Apply</translation>
    </message>
    <message>
        <source>選定の候補</source>
        <translation>Candidate sections</translation>
    </message>
    <message>
        <source>単位質量 (kg/m)</source>
        <translation>Mass (kg/m)</translation>
    </message>
    <message>
        <source>検定比</source>
        <translation>Ratio</translation>
    </message>
    <message>
        <source>支配する組合せ</source>
        <translation>Governing combination</translation>
    </message>
    <message>
        <source>判定</source>
        <translation>Verdict</translation>
    </message>
    <message>
        <source>NG</source>
        <translation>NG</translation>
    </message>
    <message>
        <source>最も軽いOKの断面: %1（%2 kg/m）</source>
        <translation>Lightest passing section: %1 (%2 kg/m)</translation>
    </message>
    <message>
        <source>条件を満たす断面がありません。</source>
        <translation>No section meets the conditions.</translation>
    </message>
    <message>
        <source>JIS形鋼の表を一つ以上選んで下さい。</source>
        <translation>Choose at least one JIS table.</translation>
    </message>
    <message>
        <source>選定する梁がありません。</source>
        <translation>There is no beam to select a section for.</translation>
    </message>
    <message>
        <source>★</source>
        <translation>★</translation>
    </message>
    <message>
        <source>断面を %1 に変更</source>
        <translation>Section changed to %1</translation>
    </message>
    <message>
        <source>F = %1 %2（%3、板厚 %4、平12建告第2464号）
E = %5 %2（鋼構造許容応力度設計規準）、軸力はないものとする</source>
        <translation>F = %1 %2 (%3, plate %4 thick, MOC Notice No. 2464 (2000))
E = %5 %2 (AIJ allowable stress design standard); no axial force assumed</translation>
    </message>
    <message>
        <source>F = %1 %2（炭素鋼の材質が選ばれていないため SS400 等、t ≤ 40 mm、平12建告第2464号）
E = %3 %2（鋼構造許容応力度設計規準）、軸力はないものとする</source>
        <translation>F = %1 %2 (no carbon steel chosen: SS400 and the like, t ≤ 40 mm, MOC Notice No. 2464 (2000))
E = %3 %2 (AIJ allowable stress design standard); no axial force assumed</translation>
    </message>
    <message>
        <source>%1 行目、列「%2」: %3</source>
        <translation>line %1, column &quot;%2&quot;: %3</translation>
    </message>
    <message>
        <source>梁リストの列ではありません（%1）</source>
        <translation>not a column of a beam list (%1)</translation>
    </message>
    <message>
        <source>同じ列がもう一つあります</source>
        <translation>the column is given twice</translation>
    </message>
    <message>
        <source>梁リストに見出しの行がありません</source>
        <translation>the beam list has no header row</translation>
    </message>
    <message>
        <source>見出しのない欄に値があります</source>
        <translation>a cell without a header holds a value</translation>
    </message>
    <message>
        <source>引用符が閉じていません</source>
        <translation>a quote is not closed</translation>
    </message>
    <message>
        <source>%1として読めないバイトがあります</source>
        <translation>bytes that cannot be read as %1</translation>
    </message>
    <message>
        <source>値がありません</source>
        <translation>no value</translation>
    </message>
    <message>
        <source>「%1」はスパン（mm、「6000+6000」のように「+」で区切る）として読めません</source>
        <translation>&quot;%1&quot; cannot be read as spans (mm, separated by &quot;+&quot; as in &quot;6000+6000&quot;)</translation>
    </message>
    <message>
        <source>「%1」は支持（単純・片持・両端固定・一端固定）ではありません</source>
        <translation>&quot;%1&quot; is no support (単純, 片持, 両端固定, 一端固定)</translation>
    </message>
    <message>
        <source>片持梁のスパンは一つです</source>
        <translation>a cantilever has one span</translation>
    </message>
    <message>
        <source>「%1」は軸（強・弱）ではありません</source>
        <translation>&quot;%1&quot; is no axis (強 or 弱, strong or weak)</translation>
    </message>
    <message>
        <source>「%1」は0より大きい数値ではありません</source>
        <translation>&quot;%1&quot; is not a number greater than 0</translation>
    </message>
    <message>
        <source>「%1」は0以上の数値ではありません</source>
        <translation>&quot;%1&quot; is not a number of 0 or more</translation>
    </message>
    <message>
        <source>「%1」は令第85条の表の用途ではありません（%2）</source>
        <translation>&quot;%1&quot; is no use of the table of 令第85条 (%2)</translation>
    </message>
    <message>
        <source>面荷重（固定荷重・用途・積載荷重・積雪深）には負担幅が要ります</source>
        <translation>an area load (dead, use, live, snow_cm) needs a tributary width</translation>
    </message>
    <message>
        <source>「%1」は集中荷重（「3000:20;9000:20」のように x mm:kN を「;」で区切る）として読めません</source>
        <translation>&quot;%1&quot; cannot be read as point loads (x mm:kN separated by &quot;;&quot;, as in &quot;3000:20;9000:20&quot;)</translation>
    </message>
    <message>
        <source>集中荷重の位置 %1 mm が梁の範囲（0～%2 mm）の外です</source>
        <translation>the point load at %1 mm lies outside the beam (0 to %2 mm)</translation>
    </message>
    <message>
        <source>「%1」は有・無ではありません</source>
        <translation>&quot;%1&quot; is neither 有 nor 無 (yes or no)</translation>
    </message>
    <message>
        <source>「%1」は区域（一般・多雪）ではありません</source>
        <translation>&quot;%1&quot; is no region (一般 or 多雪, general or heavySnow)</translation>
    </message>
    <message>
        <source>「%1」はJIS形鋼の表の名前ではありません（%2）</source>
        <translation>&quot;%1&quot; is not the name of a JIS table (%2)</translation>
    </message>
    <message>
        <source>「%1」はファイル名に使えません</source>
        <translation>&quot;%1&quot; cannot be a file name</translation>
    </message>
    <message>
        <source>符号「%1」は %2 行目にもあります</source>
        <translation>the mark &quot;%1&quot; is on line %2 too</translation>
    </message>
    <message>
        <source>%1 行目「%2」: 断面が決まらないため梁ファイルを書きません</source>
        <translation>line %1 &quot;%2&quot;: no section was found, so no beam file is written</translation>
    </message>
    <message>
        <source>梁リスト（CSV）の梁をすべて検定し、JSON で出力します。</source>
        <translation>Checks every beam of a beam list (CSV) and writes the results as JSON.</translation>
    </message>
    <message>
        <source>検定比一覧を CSV（梁リストと同じ文字コード）に書き出します（--check-list と）。</source>
        <translation>Writes the table of ratios as CSV, in the beam list&apos;s encoding (with --check-list).</translation>
    </message>
    <message>
        <source>梁ごとの梁ファイルを、符号を名前としてフォルダーに書き出します（--check-list と）。</source>
        <translation>Writes each beam as a beam file named by its mark into the folder (with --check-list).</translation>
    </message>
    <message>
        <source>フォルダー</source>
        <translation>folder</translation>
    </message>
    <message>
        <source>--summary と --beams は --check-list と使います。</source>
        <translation>--summary and --beams go with --check-list.</translation>
    </message>
    <message>
        <source>%1 行目「%2」: 断面が決まらないため開けません</source>
        <translation>line %1 &quot;%2&quot;: no section was found, so the beam cannot be opened</translation>
    </message>
    <message>
        <source>検定比一覧と梁ごとの計算書を一つの PDF に書き出します（--check-list と）。</source>
        <translation>Writes the table of ratios and each beam&apos;s calculation sheet to one PDF (with --check-list).</translation>
    </message>
    <message>
        <source>--sheets は --check-list と使います。</source>
        <translation>--sheets is used with --check-list.</translation>
    </message>
    <message>
        <source>検定比一覧</source>
        <translation>Table of ratios</translation>
    </message>
    <message>
        <source>1 梁ごとの検定比</source>
        <translation>1 Ratios of each beam</translation>
    </message>
    <message>
        <source>判定のない梁は、判定の欄にその理由を示し、計算書を付けません。</source>
        <translation>A beam without a verdict shows its reason in the verdict column and has no calculation sheet.</translation>
    </message>
</context>
<context>
    <name>ResultFile</name>
    <message>
        <source>荷重の種類</source>
        <translation>Load case</translation>
    </message>
    <message>
        <source>荷重</source>
        <translation>Load</translation>
    </message>
    <message>
        <source>スパン L</source>
        <translation>Span L</translation>
    </message>
    <message>
        <source>材質</source>
        <translation>Material</translation>
    </message>
    <message>
        <source>縦弾性係数 E</source>
        <translation>Modulus of elasticity E</translation>
    </message>
    <message>
        <source>梁の断面</source>
        <translation>Beam section</translation>
    </message>
    <message>
        <source>断面二次モーメント I</source>
        <translation>Second moment of area I</translation>
    </message>
    <message>
        <source>断面積</source>
        <translation>Section area</translation>
    </message>
    <message>
        <source>自重</source>
        <translation>Self weight</translation>
    </message>
    <message>
        <source>最大たわみ Ymax</source>
        <translation>Maximum deflection Ymax</translation>
    </message>
    <message>
        <source>最大たわみ角度 θmax</source>
        <translation>Maximum deflection angle θmax</translation>
    </message>
</context>
<context>
    <name>ResultSummary</name>
    <message>
        <source>判定</source>
        <translation>Verdict</translation>
    </message>
    <message>
        <source>最大値</source>
        <translation>Largest</translation>
    </message>
    <message>
        <source>スパンごとの最大たわみ</source>
        <translation>Deflection by span</translation>
    </message>
    <message>
        <source>最大の検定比</source>
        <translation>Largest ratio</translation>
    </message>
    <message>
        <source>要約: 判定</source>
        <translation>Summary: verdict</translation>
    </message>
    <message>
        <source>要約: 最大の検定比</source>
        <translation>Summary: largest ratio</translation>
    </message>
    <message>
        <source>要約: 最大の検定比の検定と組合せ</source>
        <translation>Summary: check and combination of the largest ratio</translation>
    </message>
    <message>
        <source>要約: 最大せん断力 Vmax</source>
        <translation>Summary: largest shear Vmax</translation>
    </message>
    <message>
        <source>要約: 最大曲げモーメント Mmax</source>
        <translation>Summary: largest moment Mmax</translation>
    </message>
    <message>
        <source>支点反力</source>
        <translation>Reactions</translation>
    </message>
    <message>
        <source>%1（%2）</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>δ = %1 %2</source>
        <translation>δ = %1 %2</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>支点反力 R (%1), M (%2)</source>
        <translation>Reactions R (%1), M (%2)</translation>
    </message>
    <message>
        <source>支点%1の反力 R</source>
        <translation>Support %1 reaction R</translation>
    </message>
    <message>
        <source>支点%1のモーメント M</source>
        <translation>Support %1 moment M</translation>
    </message>
    <message>
        <source>支点%1 R</source>
        <translation>R%1</translation>
    </message>
    <message>
        <source>支点%1 M</source>
        <translation>M%1</translation>
    </message>
    <message>
        <source>%1の最大たわみ</source>
        <translation>%1 largest deflection</translation>
    </message>
    <message>
        <source>%1の最大たわみ δ</source>
        <translation>%1 largest deflection δ</translation>
    </message>
    <message>
        <source>%1のたわみの比 δ/l</source>
        <translation>%1 deflection ratio δ/l</translation>
    </message>
</context>
<context>
    <name>SettingsItems</name>
    <message>
        <source>設定</source>
        <translation>Settings</translation>
    </message>
    <message>
        <source>単位</source>
        <translation>Units</translation>
    </message>
    <message>
        <source>個別に設定...</source>
        <translation>Custom...</translation>
    </message>
</context>
<context>
    <name>Sheet</name>
    <message>
        <source>幅</source>
        <translation>Width</translation>
    </message>
    <message>
        <source>高さ</source>
        <translation>Depth</translation>
    </message>
    <message>
        <source>厚さ</source>
        <translation>Thickness</translation>
    </message>
    <message>
        <source>直径</source>
        <translation>Diameter</translation>
    </message>
    <message>
        <source>半径</source>
        <translation>Radius</translation>
    </message>
    <message>
        <source>外径</source>
        <translation>Outside diameter</translation>
    </message>
    <message>
        <source>内径</source>
        <translation>Inside diameter</translation>
    </message>
    <message>
        <source>I × t / Q（中立軸）</source>
        <translation>I × t / Q (neutral axis)</translation>
    </message>
    <message>
        <source>自重</source>
        <translation>Self weight</translation>
    </message>
    <message>
        <source>%1の検定比</source>
        <translation>%1 ratio</translation>
    </message>
    <message>
        <source>条件</source>
        <translation>Design data</translation>
    </message>
    <message>
        <source>スパン L</source>
        <translation>Span L</translation>
    </message>
    <message>
        <source>材質</source>
        <translation>Material</translation>
    </message>
    <message>
        <source>縦弾性係数 E</source>
        <translation>Modulus of elasticity E</translation>
    </message>
    <message>
        <source>支点と荷重</source>
        <translation>Supports and loads</translation>
    </message>
    <message>
        <source>（鉛直 %1、回転 %2）</source>
        <translation> (vertical %1, rotation %2)</translation>
    </message>
    <message>
        <source>支点%1 位置 x</source>
        <translation>Support %1 at x</translation>
    </message>
    <message>
        <source>荷重は荷重表に荷重ケースごとに示す。</source>
        <translation>The loads are listed by load case in the load table.</translation>
    </message>
    <message>
        <source>荷重%1</source>
        <translation>Load %1</translation>
    </message>
    <message>
        <source>荷重はありません。</source>
        <translation>There are no loads.</translation>
    </message>
    <message>
        <source>梁図（縮尺どおり）</source>
        <translation>Beam (to scale)</translation>
    </message>
    <message>
        <source>反力</source>
        <translation>Reactions</translation>
    </message>
    <message>
        <source>支点%1 反力 R（上向き正）</source>
        <translation>Reaction R%1 (upward +)</translation>
    </message>
    <message>
        <source>支点%1 反モーメント（時計回り正）</source>
        <translation>Moment M%1 (clockwise +)</translation>
    </message>
    <message>
        <source>反力は積載荷重を全区間に載せたものを示す。</source>
        <translation>Reactions are given with the live load on every span.</translation>
    </message>
    <message>
        <source>たわみと断面力</source>
        <translation>Deflection and internal forces</translation>
    </message>
    <message>
        <source>最大たわみ Ymax</source>
        <translation>Max. deflection Ymax</translation>
    </message>
    <message>
        <source>最大たわみ角 θmax (接線)</source>
        <translation>Max. slope θmax (tangent)</translation>
    </message>
    <message>
        <source>最大せん断力 Vmax</source>
        <translation>Max. shear force Vmax</translation>
    </message>
    <message>
        <source>最大曲げモーメント Mmax</source>
        <translation>Max. bending moment Mmax</translation>
    </message>
    <message>
        <source>値はすべての荷重の組合せのうち絶対値の最も大きいもの。</source>
        <translation>Each value is the largest in magnitude over all load combinations.</translation>
    </message>
    <message>
        <source>%1 包絡線</source>
        <translation>%1 envelope</translation>
    </message>
    <message>
        <source>等分布荷重 %1</source>
        <translation>Uniformly distributed load %1</translation>
    </message>
    <message>
        <source>集中荷重 %1</source>
        <translation>Point load %1</translation>
    </message>
    <message>
        <source>荷重の種類</source>
        <translation>Load case</translation>
    </message>
    <message>
        <source>総荷重 W</source>
        <translation>Total load W</translation>
    </message>
    <message>
        <source>密度 ρ</source>
        <translation>Density ρ</translation>
    </message>
    <message>
        <source>自重 S</source>
        <translation>Self weight S</translation>
    </message>
    <message>
        <source>自重によるたわみを含めて計算しています。</source>
        <translation>The deflection due to self weight is included.</translation>
    </message>
    <message>
        <source>自重によるたわみは含めていません。</source>
        <translation>The deflection due to self weight is not included.</translation>
    </message>
    <message>
        <source>荷重図</source>
        <translation>Load diagram</translation>
    </message>
    <message>
        <source>断面図</source>
        <translation>Cross-section</translation>
    </message>
    <message>
        <source>断面</source>
        <translation>Section properties</translation>
    </message>
    <message>
        <source>断面二次モーメント I</source>
        <translation>Second moment of area I</translation>
    </message>
    <message>
        <source>梁の断面</source>
        <translation>Section</translation>
    </message>
    <message>
        <source>規格</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>寸法 %1</source>
        <translation>Dimension %1</translation>
    </message>
    <message>
        <source>断面積 A</source>
        <translation>Area A</translation>
    </message>
    <message>
        <source>単位質量</source>
        <translation>Mass per unit length</translation>
    </message>
    <message>
        <source>断面二次半径 ix</source>
        <translation>Radius of gyration ix</translation>
    </message>
    <message>
        <source>断面二次半径 iy</source>
        <translation>Radius of gyration iy</translation>
    </message>
    <message>
        <source>断面二次半径 iv</source>
        <translation>Radius of gyration iv</translation>
    </message>
    <message>
        <source>断面二次モーメント Ix</source>
        <translation>Second moment of area Ix</translation>
    </message>
    <message>
        <source>断面二次モーメント Iy</source>
        <translation>Second moment of area Iy</translation>
    </message>
    <message>
        <source>断面係数 Zx</source>
        <translation>Section modulus Zx</translation>
    </message>
    <message>
        <source>断面係数 Zy</source>
        <translation>Section modulus Zy</translation>
    </message>
    <message>
        <source>断面二次モーメント Iu</source>
        <translation>Second moment of area Iu</translation>
    </message>
    <message>
        <source>断面二次モーメント Iv</source>
        <translation>Second moment of area Iv</translation>
    </message>
    <message>
        <source>曲げの軸</source>
        <translation>Axis of bending</translation>
    </message>
    <message>
        <source>強軸（x軸）</source>
        <translation>Major axis (x-x)</translation>
    </message>
    <message>
        <source>弱軸（y軸）</source>
        <translation>Minor axis (y-y)</translation>
    </message>
    <message>
        <source>断面係数 Z</source>
        <translation>Section modulus Z</translation>
    </message>
    <message>
        <source>最小断面二次モーメント Imin</source>
        <translation>Min. second moment Imin</translation>
    </message>
    <message>
        <source>断面性能は断面の輪郭（直線と円弧）からグリーンの定理で算出（単位質量 = 0.785 × A[cm²]、JIS G 3192）。</source>
        <translation>Section properties are computed from the outline of the section (lines and arcs) by Green&apos;s theorem (mass per unit length = 0.785 × A[cm²], JIS G 3192).</translation>
    </message>
    <message>
        <source>断面図（縮尺どおり）</source>
        <translation>Cross-section (to scale)</translation>
    </message>
    <message>
        <source>たわみ</source>
        <translation>Deflection</translation>
    </message>
    <message>
        <source>荷重によるたわみ δP</source>
        <translation>Deflection due to the load δP</translation>
    </message>
    <message>
        <source>自重によるたわみ δS</source>
        <translation>Deflection due to self weight δS</translation>
    </message>
    <message>
        <source>自重を含めない</source>
        <translation>Self weight not included</translation>
    </message>
    <message>
        <source>最大たわみ角 θmax (弦)</source>
        <translation>Max. slope θmax (chord)</translation>
    </message>
    <message>
        <source>θmax = |dy/dx| の最大値</source>
        <translation>θmax = max |dy/dx|</translation>
    </message>
    <message>
        <source>θmax = |dy/dx| の最大値 (%1)</source>
        <translation>θmax = max |dy/dx| (%1)</translation>
    </message>
    <message>
        <source>荷重表</source>
        <translation>Load table</translation>
    </message>
    <message>
        <source>荷重ケース %1</source>
        <translation>Load case %1</translation>
    </message>
    <message>
        <source>%1 面荷重 w</source>
        <translation>%1 area load w</translation>
    </message>
    <message>
        <source>x = %1 → %2、%3</source>
        <translation>x = %1 → %2, %3</translation>
    </message>
    <message>
        <source>荷重の組合せ</source>
        <translation>Load combinations</translation>
    </message>
    <message>
        <source>（交互荷重 %1 区間）</source>
        <translation> (pattern loading, %1 spans)</translation>
    </message>
    <message>
        <source>最大の検定比</source>
        <translation>Largest ratio</translation>
    </message>
    <message>
        <source>%1（決定）</source>
        <translation>%1 (governs)</translation>
    </message>
    <message>
        <source>（決定）は検定比の最も大きい、断面を決める組合せを示す。</source>
        <translation>(governs) marks the combination of the largest ratio, which governs the section.</translation>
    </message>
    <message>
        <source>交互荷重として、積載荷重を区間ごとに載せる・載せないの各通りのうち、各位置で最も不利なものを示す。</source>
        <translation>Pattern loading: of every arrangement of the live load on and off span by span, the most unfavourable at each point is given.</translation>
    </message>
    <message>
        <source>%1。交互荷重は考慮していない。</source>
        <translation>%1. Pattern loading is not considered.</translation>
    </message>
    <message>
        <source>載せ外しする積載荷重の区間が無いため、交互荷重は考慮していない。</source>
        <translation>There is no span of live load to take on and off, so pattern loading is not considered.</translation>
    </message>
    <message>
        <source>交互荷重は考慮していない。</source>
        <translation>Pattern loading is not considered.</translation>
    </message>
    <message>
        <source>%1の検定比が最も大きい組合せ。</source>
        <translation>The combination with the largest %1 ratio.</translation>
    </message>
    <message>
        <source>結論</source>
        <translation>Conclusion</translation>
    </message>
    <message>
        <source>決定する組合せ</source>
        <translation>Governing combination</translation>
    </message>
    <message>
        <source>判定</source>
        <translation>Result</translation>
    </message>
    <message>
        <source>以上より、本部材はすべての荷重の組合せに対して安全である。最も大きい検定比は%1荷重時の%2の %3 ≤ 1.0 のため OK</source>
        <translation>Hence the member is safe under every load combination. The largest ratio, %2 under %1 loading, is %3 ≤ 1.0: OK</translation>
    </message>
    <message>
        <source>以上より、本部材は%1荷重に対して安全でない。%1荷重時の%2の検定比 %3 &gt; 1.0 のため NG</source>
        <translation>Hence the member is not safe under %1 loading. The ratio of %2 under %1 loading is %3 &gt; 1.0: NG</translation>
    </message>
    <message>
        <source>正の曲げモーメント M</source>
        <translation>Positive bending moment M</translation>
    </message>
    <message>
        <source>負の曲げモーメント M</source>
        <translation>Negative bending moment M</translation>
    </message>
    <message>
        <source>正の曲げの検定比</source>
        <translation>Positive bending ratio</translation>
    </message>
    <message>
        <source>負の曲げの検定比</source>
        <translation>Negative bending ratio</translation>
    </message>
    <message>
        <source>横補剛間隔 lb</source>
        <translation>Unbraced length lb</translation>
    </message>
    <message>
        <source>x = %1 〜 %2</source>
        <translation>x = %1 to %2</translation>
    </message>
    <message>
        <source>補正係数 C</source>
        <translation>Moment gradient factor C</translation>
    </message>
    <message>
        <source>自由端までの区間</source>
        <translation>Length to the free end</translation>
    </message>
    <message>
        <source>断面二次半径 i</source>
        <translation>Radius of gyration i</translation>
    </message>
    <message>
        <source>圧縮フランジとせいの1/6の T 形断面、ウェブ軸まわり</source>
        <translation>Tee of the compression flange and 1/6 of the depth, about the web axis</translation>
    </message>
    <message>
        <source>細長比 lb / i</source>
        <translation>Slenderness lb / i</translation>
    </message>
    <message>
        <source>限界細長比 Λ</source>
        <translation>Limiting slenderness Λ</translation>
    </message>
    <message>
        <source>圧縮フランジ断面積 Af</source>
        <translation>Compression flange area Af</translation>
    </message>
    <message>
        <source>fb1（非弾性）</source>
        <translation>fb1 (inelastic)</translation>
    </message>
    <message>
        <source>fb2（弾性）</source>
        <translation>fb2 (elastic)</translation>
    </message>
    <message>
        <source>許容曲げ応力度 fb</source>
        <translation>Allowable bending stress fb</translation>
    </message>
    <message>
        <source>max(fb1, fb2) ≤ ft（告示1024 第1 三 (1)）：%1 で決まる</source>
        <translation>max(fb1, fb2) ≤ ft (MLIT Notification No. 1024 (2001), Part 1, 3 (1)): governed by %1</translation>
    </message>
    <message>
        <source>fb2 ≤ ft（告示1024 第1 三 (3)）：%1 で決まる</source>
        <translation>fb2 ≤ ft (MLIT Notification No. 1024 (2001), Part 1, 3 (3)): governed by %1</translation>
    </message>
    <message>
        <source>曲げ応力度 σb</source>
        <translation>Bending stress σb</translation>
    </message>
    <message>
        <source>%1の長さ l</source>
        <translation>%1 length l</translation>
    </message>
    <message>
        <source>%1のたわみ δ</source>
        <translation>%1 deflection δ</translation>
    </message>
    <message>
        <source>荷重方向 %1、直交方向 %2</source>
        <translation>in-plane %1, out-of-plane %2</translation>
    </message>
    <message>
        <source>%1のたわみの検定比</source>
        <translation>%1 deflection ratio</translation>
    </message>
    <message>
        <source>%1の D / l</source>
        <translation>%1 D / l</translation>
    </message>
    <message>
        <source>%1 = %2 ≤ 1/%3 のため告示1459の検討を行う</source>
        <translation>%1 = %2 ≤ 1/%3, so the check of MOC Notification No. 1459 (2000) applies</translation>
    </message>
    <message>
        <source>%1 = %2 &gt; 1/%3 のため告示1459の検討は不要</source>
        <translation>%1 = %2 &gt; 1/%3, so no check to MOC Notification No. 1459 (2000) is needed</translation>
    </message>
    <message>
        <source>%1の告示1459の検定比</source>
        <translation>%1 Notification No. 1459 ratio</translation>
    </message>
    <message>
        <source>短期</source>
        <translation>Short-term</translation>
    </message>
    <message>
        <source>長期</source>
        <translation>Long-term</translation>
    </message>
    <message>
        <source>荷重の区分</source>
        <translation>Load duration</translation>
    </message>
    <message>
        <source>基準強度 F</source>
        <translation>Design strength F</translation>
    </message>
    <message>
        <source>入力値</source>
        <translation>entered value</translation>
    </message>
    <message>
        <source>平12建告第2464号</source>
        <translation>MOC Notification No. 2464 (2000)</translation>
    </message>
    <message>
        <source>許容引張応力度 ft</source>
        <translation>Allowable tensile stress ft</translation>
    </message>
    <message>
        <source>許容せん断応力度 fs</source>
        <translation>Allowable shear stress fs</translation>
    </message>
    <message>
        <source>せん断断面積 Aw</source>
        <translation>Shear area Aw</translation>
    </message>
    <message>
        <source>せん断応力度 τ</source>
        <translation>Shear stress τ</translation>
    </message>
    <message>
        <source>せん断の検定比</source>
        <translation>Shear ratio</translation>
    </message>
    <message>
        <source>たわみは固定荷重と積載荷重のみの組合せで検定する。</source>
        <translation>Deflection is checked under the combinations of dead and live load alone.</translation>
    </message>
    <message>
        <source>応力と判定</source>
        <translation>Stresses and verdict</translation>
    </message>
    <message>
        <source>最大曲げ応力 σmax</source>
        <translation>Max. bending stress σmax</translation>
    </message>
    <message>
        <source>材料の強さ F</source>
        <translation>Strength of the material F</translation>
    </message>
    <message>
        <source>安全率</source>
        <translation>Factor of safety</translation>
    </message>
    <message>
        <source>たわみ制限 L/n</source>
        <translation>Deflection limit L/n</translation>
    </message>
    <message>
        <source>許容たわみ δa</source>
        <translation>Allowable deflection δa</translation>
    </message>
    <message>
        <source>座屈</source>
        <translation>Buckling</translation>
    </message>
    <message>
        <source>末端条件</source>
        <translation>End conditions</translation>
    </message>
    <message>
        <source>末端条件の係数 n</source>
        <translation>End-condition coefficient n</translation>
    </message>
    <message>
        <source>座屈長さ lk</source>
        <translation>Effective length lk</translation>
    </message>
    <message>
        <source>細長比 λ</source>
        <translation>Slenderness λ</translation>
    </message>
    <message>
        <source>保証耐力</source>
        <translation>Proof strength</translation>
    </message>
    <message>
        <source>材料規格の最小値</source>
        <translation>minimum of the material standard</translation>
    </message>
    <message>
        <source>限界細長比 %1</source>
        <translation>Limiting slenderness %1</translation>
    </message>
    <message>
        <source>材質を選んでいないため固定値</source>
        <translation>fixed value, as no material is chosen</translation>
    </message>
    <message>
        <source>座屈荷重 Pk</source>
        <translation>Buckling load Pk</translation>
    </message>
    <message>
        <source>座屈応力 σk</source>
        <translation>Buckling stress σk</translation>
    </message>
    <message>
        <source>λ &gt; %1 のため、オイラーの式を適用できます。</source>
        <translation>λ &gt; %1: Euler&apos;s formula applies.</translation>
    </message>
    <message>
        <source>安全率 ν</source>
        <translation>Factor of safety ν</translation>
    </message>
    <message>
        <source>許容圧縮応力度 fc（長期）</source>
        <translation>Allowable compressive stress fc (long-term)</translation>
    </message>
    <message>
        <source>許容圧縮応力度 fc（短期）</source>
        <translation>Allowable compressive stress fc (short-term)</translation>
    </message>
    <message>
        <source>許容軸力 Na（長期）</source>
        <translation>Allowable axial force Na (long-term)</translation>
    </message>
    <message>
        <source>許容軸力 Na（短期）</source>
        <translation>Allowable axial force Na (short-term)</translation>
    </message>
    <message>
        <source>図%1 %2</source>
        <translation>Fig. %1 %2</translation>
    </message>
    <message>
        <source>、</source>
        <translation>, </translation>
    </message>
    <message>
        <source>・</source>
        <translation>, </translation>
    </message>
    <message>
        <source>ピン</source>
        <translation>Pin</translation>
    </message>
    <message>
        <source>ローラー</source>
        <translation>Roller</translation>
    </message>
    <message>
        <source>固定</source>
        <translation>Fixed</translation>
    </message>
    <message>
        <source>ばね</source>
        <translation>Spring</translation>
    </message>
    <message>
        <source>回転拘束</source>
        <translation>Rotation restrained</translation>
    </message>
    <message>
        <source>自由</source>
        <translation>Free</translation>
    </message>
    <message>
        <source>梁のたわみ計算書</source>
        <translation>Beam deflection calculation</translation>
    </message>
    <message>
        <source>梁の断面検定計算書</source>
        <translation>Beam member design calculation</translation>
    </message>
    <message>
        <source>プログラム</source>
        <translation>Program</translation>
    </message>
    <message>
        <source>結果ファイル</source>
        <translation>Result file</translation>
    </message>
    <message>
        <source>件名</source>
        <translation>Project</translation>
    </message>
    <message>
        <source>部材符号</source>
        <translation>Member mark</translation>
    </message>
    <message>
        <source>用途</source>
        <translation>Use</translation>
    </message>
    <message>
        <source>支持条件</source>
        <translation>Supports</translation>
    </message>
    <message>
        <source>設計条件</source>
        <translation>Design conditions</translation>
    </message>
    <message>
        <source>作成日</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>設計者</source>
        <translation>Designed</translation>
    </message>
    <message>
        <source>照査者</source>
        <translation>Checked</translation>
    </message>
    <message>
        <source>承認者</source>
        <translation>Approved</translation>
    </message>
    <message>
        <source>式は N・mm 単位で計算し、結果を表示単位に換算して示す。</source>
        <translation>Workings are in N and mm; each result is then converted to the units shown.</translation>
    </message>
    <message>
        <source>幅厚比の縦弾性係数 E</source>
        <translation>E of the width-thickness ratios</translation>
    </message>
    <message>
        <source>鋼構造許容応力度設計規準 8</source>
        <translation>AIJ allowable stress design standard for steel structures, 8</translation>
    </message>
    <message>
        <source>幅厚比</source>
        <translation>Width-thickness ratio</translation>
    </message>
    <message>
        <source>適合</source>
        <translation>Within</translation>
    </message>
    <message>
        <source>超過</source>
        <translation>Beyond</translation>
    </message>
    <message>
        <source>超過部分を除いた断面の輪郭から</source>
        <translation>from the contour without the widths beyond the limits</translation>
    </message>
    <message>
        <source>有効断面積 A</source>
        <translation>Effective area A</translation>
    </message>
    <message>
        <source>有効断面二次モーメント Ix</source>
        <translation>Effective second moment Ix</translation>
    </message>
    <message>
        <source>有効断面二次モーメント Iy</source>
        <translation>Effective second moment Iy</translation>
    </message>
    <message>
        <source>有効断面係数 Zx</source>
        <translation>Effective section modulus Zx</translation>
    </message>
    <message>
        <source>有効断面係数 Zy</source>
        <translation>Effective section modulus Zy</translation>
    </message>
    <message>
        <source>軸力 N（圧縮を正）</source>
        <translation>Axial force N (compression positive)</translation>
    </message>
    <message>
        <source>圧縮応力度 σc</source>
        <translation>Compressive stress σc</translation>
    </message>
    <message>
        <source>引張応力度 σt</source>
        <translation>Tensile stress σt</translation>
    </message>
    <message>
        <source>座屈長さ lkx（曲げの軸まわり）</source>
        <translation>Buckling length lkx (about the axis of bending)</translation>
    </message>
    <message>
        <source>座屈長さ lky（他の軸まわり）</source>
        <translation>Buckling length lky (about the other axis)</translation>
    </message>
    <message>
        <source>許容圧縮応力度 fc</source>
        <translation>Allowable compressive stress fc</translation>
    </message>
    <message>
        <source>軸力と曲げを受ける部材は、鋼構造許容応力度設計規準 6.1・6.2 の組合せ応力の式で検定する（許容応力度設計のため、二次の効果は考慮しない）。</source>
        <translation>A member under an axial force and bending is checked by the interaction formulas of the AIJ allowable stress design standard, 6.1 and 6.2 (allowable stress design takes no second-order effect).</translation>
    </message>
    <message>
        <source>有効細長比の制限（令第65条）</source>
        <translation>Limit of the effective slenderness (Order Art. 65)</translation>
    </message>
    <message>
        <source>有効細長比が令第65条の制限を超えるため、fc と Na は用いることができず、示さない。</source>
        <translation>The effective slenderness exceeds the limit of Order Art. 65, so fc and Na may not be used and are not given.</translation>
    </message>
</context>
<context>
    <name>SupportTable</name>
    <message>
        <source>支点</source>
        <translation>Supports</translation>
    </message>
    <message>
        <source>位置 x</source>
        <translation>x</translation>
    </message>
    <message>
        <source>鉛直</source>
        <translation>Vertical</translation>
    </message>
    <message>
        <source>回転</source>
        <translation>Rotation</translation>
    </message>
</context>
<context>
    <name>TitleBlockDialog</name>
    <message>
        <source>計算書の表題</source>
        <translation>Sheet title block</translation>
    </message>
</context>
<context>
    <name>Units</name>
    <message>
        <source>力</source>
        <translation>force</translation>
    </message>
    <message>
        <source>長さ</source>
        <translation>length</translation>
    </message>
    <message>
        <source>分布荷重</source>
        <translation>distributed load</translation>
    </message>
    <message>
        <source>モーメント</source>
        <translation>moment</translation>
    </message>
    <message>
        <source>面荷重</source>
        <translation>area load</translation>
    </message>
    <message>
        <source>応力度</source>
        <translation>stress</translation>
    </message>
    <message>
        <source>断面二次モーメント</source>
        <translation>second moment of area</translation>
    </message>
    <message>
        <source>断面係数</source>
        <translation>section modulus</translation>
    </message>
    <message>
        <source>断面積</source>
        <translation>section area</translation>
    </message>
    <message>
        <source>ばね定数</source>
        <translation>spring stiffness</translation>
    </message>
    <message>
        <source>回転ばね定数</source>
        <translation>rotational spring stiffness</translation>
    </message>
</context>
<context>
    <name>UnitsDialog</name>
    <message>
        <source>単位の設定</source>
        <translation>Units</translation>
    </message>
</context>
<context>
    <name>frmAbout</name>
    <message>
        <source>ﾊﾞｰｼﾞｮﾝ情報</source>
        <translation>About</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>ｼｽﾃﾑ情報(&amp;S)...</source>
        <translation>&amp;System Info...</translation>
    </message>
    <message>
        <source>この製品は梁のたわみを今すぐ知りたいという時に非常に便利です。</source>
        <translation>This product is at hand whenever you need the deflection of a beam at once.</translation>
    </message>
    <message>
        <source>このソフトウェアは著作権法で保護されています。作者の許可なく複製・再配布しないでください。</source>
        <translation>This software is protected by copyright law. Do not copy or redistribute it without the author&apos;s permission.</translation>
    </message>
    <message>
        <source>SORVEK</source>
        <translation>SORVEK</translation>
    </message>
    <message>
        <source>Ver.3.0</source>
        <translation>Ver.3.0</translation>
    </message>
    <message>
        <source>Copyright (C) SORVEK developers</source>
        <translation>Copyright (C) SORVEK developers</translation>
    </message>
    <message>
        <source>%1のﾊﾞｰｼﾞｮﾝ情報</source>
        <translation>About %1</translation>
    </message>
    <message>
        <source>ﾊﾞｰｼﾞｮﾝ %1</source>
        <translation>Version %1</translation>
    </message>
</context>
<context>
    <name>frmAnalysis</name>
    <message>
        <source>梁の解析</source>
        <translation>Beam analysis</translation>
    </message>
    <message>
        <source>計算結果がない理由</source>
        <translation>Why there is no result</translation>
    </message>
    <message>
        <source>十字線の位置での値</source>
        <translation>Values at the crosshair</translation>
    </message>
    <message>
        <source>最大値</source>
        <translation>Largest values</translation>
    </message>
    <message>
        <source>最大せん断力 Vmax</source>
        <translation>Largest shear Vmax</translation>
    </message>
    <message>
        <source>最大曲げモーメント Mmax</source>
        <translation>Largest moment Mmax</translation>
    </message>
    <message>
        <source>最大曲げモーメントの位置 x</source>
        <translation>x of Mmax</translation>
    </message>
    <message>
        <source>接線の最大たわみ角 θmax</source>
        <translation>Largest slope θmax</translation>
    </message>
    <message>
        <source>断面係数 Z</source>
        <translation>Section modulus Z</translation>
    </message>
    <message>
        <source>最大曲げ応力 σmax</source>
        <translation>Largest stress σmax</translation>
    </message>
    <message>
        <source>強度に対する検討（許容応力度設計ではありません）</source>
        <translation>Check against strength (not allowable-stress design)</translation>
    </message>
    <message>
        <source>材料の強さ</source>
        <translation>Strength</translation>
    </message>
    <message>
        <source>安全率</source>
        <translation>Safety factor</translation>
    </message>
    <message>
        <source>たわみ制限 L/</source>
        <translation>Deflection limit L/</translation>
    </message>
    <message>
        <source>許容たわみ</source>
        <translation>Allowable deflection</translation>
    </message>
    <message>
        <source>判定</source>
        <translation>Verdict</translation>
    </message>
    <message>
        <source>最大たわみ角の違い</source>
        <translation>Difference of the largest slopes</translation>
    </message>
    <message>
        <source>メインウィンドウの最大たわみ角度 θmax は弦の角度 arctan(Ymax / a)、ここの θmax は接線の角度 dy/dx の最大です。</source>
        <translation>The main window&apos;s θmax is the chord&apos;s angle arctan(Ymax / a); here θmax is the largest tangent slope dy/dx.</translation>
    </message>
    <message>
        <source>位置 x での値</source>
        <translation>Values at x</translation>
    </message>
    <message>
        <source>位置 x</source>
        <translation>Position x</translation>
    </message>
    <message>
        <source>たわみ y(x)</source>
        <translation>Deflection y(x)</translation>
    </message>
    <message>
        <source>たわみ角 θ(x)</source>
        <translation>Slope θ(x)</translation>
    </message>
    <message>
        <source>せん断力 V(x)</source>
        <translation>Shear V(x)</translation>
    </message>
    <message>
        <source>曲げモーメント M(x)</source>
        <translation>Moment M(x)</translation>
    </message>
    <message>
        <source>書き出し</source>
        <translation>Export</translation>
    </message>
    <message>
        <source>保存する図</source>
        <translation>Figure to save</translation>
    </message>
    <message>
        <source>図を保存...</source>
        <translation>Save figure...</translation>
    </message>
    <message>
        <source>値をコピー (Ctrl+C)</source>
        <translation>Copy values (Ctrl+C)</translation>
    </message>
    <message>
        <source>メッセージ</source>
        <translation>Messages</translation>
    </message>
    <message>
        <source>PNG 画像 (*.png)</source>
        <translation>PNG image (*.png)</translation>
    </message>
    <message>
        <source>SVG 画像 (*.svg)</source>
        <translation>SVG image (*.svg)</translation>
    </message>
    <message>
        <source>メインウィンドウの計算に連動</source>
        <translation>Follow the main window</translation>
    </message>
    <message>
        <source>値</source>
        <translation>Values</translation>
    </message>
    <message>
        <source>梁の解析 — メインウィンドウの計算</source>
        <translation>Beam analysis — main window&apos;s calculation</translation>
    </message>
    <message>
        <source>梁の解析 — %1</source>
        <translation>Beam analysis — %1</translation>
    </message>
    <message>
        <source>梁の解析 — 編集した梁</source>
        <translation>Beam analysis — edited beam</translation>
    </message>
    <message>
        <source>SORVEKの梁 (*.sorvek)</source>
        <translation>SORVEK beam (*.sorvek)</translation>
    </message>
    <message>
        <source>ファイル (&amp;F)</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>最近使ったファイル</source>
        <translation>Recent files</translation>
    </message>
    <message>
        <source>梁を開く...</source>
        <translation>Open beam...</translation>
    </message>
    <message>
        <source>梁を保存</source>
        <translation>Save beam</translation>
    </message>
    <message>
        <source>梁を名前を付けて保存...</source>
        <translation>Save beam as...</translation>
    </message>
    <message>
        <source>計算書の表題...</source>
        <translation>Sheet title block...</translation>
    </message>
    <message>
        <source>（なし）</source>
        <translation>(none)</translation>
    </message>
    <message>
        <source>「%1」が見つかりません。最近使ったファイルの一覧から削除しました。</source>
        <translation>&quot;%1&quot; was not found. It has been removed from the recent files.</translation>
    </message>
    <message>
        <source>一括検定...</source>
        <translation>Check a beam list...</translation>
    </message>
</context>
</TS>
