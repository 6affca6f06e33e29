<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="ja_JP">
<context>
    <name>Choices</name>
    <message>
        <source>SI（N・mm）</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SI（kN・m）</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>工学単位（kgf・cm）</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>US customary (kip・in)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Form1</name>
    <message>
        <source>荷重の種類</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>断面二次モーメント I</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>梁の断面</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>条件入力</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>断面積 =</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>断面積</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>mm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>I =</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>初期条件</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>荷重</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>W =</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>kg</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>スパン L</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>L =</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>材質</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>縦弾性係数 E</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>E =</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>N/mm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>自重によるたわみ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>有</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>無</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>自重</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>自重の種類</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>計算値の有効桁数</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>座屈</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>末端条件</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>細長比</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>算出</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&gt;100</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>限界細長比</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>座屈荷重</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>N</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>座屈応力</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>計算</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>座屈荷重図</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>長期</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>短期</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>fc N/mm²</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>許容圧縮応力度 fc（長期）</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>許容圧縮応力度 fc（短期）</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Na kN</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>許容軸力 Na（長期）</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>許容軸力 Na（短期）</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>オールクリア</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>実行</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>終了</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>最大たわみ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ymax. =</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>最大たわみ Ymax</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>最大たわみ角度</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>θmax. =</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>最大たわみ角度 θmax</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>°</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>荷重図</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>梁の断面形状</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>制作 SORVEK 開発チーム</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ファイル (F)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>設定 (S)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>有効桁数</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>表示 (V)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ヘルプ (H)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ファイル読込み</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ファイルを保存</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>計算書を印刷...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>計算書をPDFで保存...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>計算実行</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>たわみ曲線と断面力</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>バージョン情報</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Form10</name>
    <message>
        <source>荷重とスパンの設定</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>総荷重</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>kg</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>スパン</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>mm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Form2</name>
    <message>
        <source>角材断面</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>幅 b</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>b =</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>mm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>高さ h</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>h =</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Form3</name>
    <message>
        <source>中空角材断面</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>計算方法</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>計算 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>計算 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>幅</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>幅 b1 =</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>幅 b1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>mm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>幅 b2 =</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>幅 b2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>高さ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>高さ h1 =</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>高さ h1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>高さ h2 =</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>高さ h2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>幅，高さ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>厚さ t =</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>厚さ t</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Form4</name>
    <message>
        <source>丸棒断面</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>条件</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>直径</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>半径</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>直径 d =</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>直径 d</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>mm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Form5</name>
    <message>
        <source>中空丸棒</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>外径 d1 =</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>外径 d1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>mm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>内径 d2 =</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>内径 d2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Form6</name>
    <message>
        <source>直接入力</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>断面二次モーメント I =</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>断面二次モーメント I</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>mm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>断面積 A =</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>断面積 A</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>弱軸の断面二次モーメント Imin（座屈用）=</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>弱軸の断面二次モーメント Imin（座屈用）</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>JisSectionForm</name>
    <message>
        <source>JIS形鋼の選択</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>形鋼の種類</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>寸法で絞り込み（例 200x100）</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>寸法で絞り込み</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>呼び寸法</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>断面図</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>規格</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>曲げの軸</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>強軸（x軸）</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>弱軸（y軸）</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>断面性能</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Messages</name>
    <message>
        <source>荷重の種類を選択して下さい。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>荷重に半角数値を入力して下さい。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>スパンに0より大きい半角数値を入力して下さい。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>縦弾性係数に0より大きい半角数値を入力して下さい。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>断面二次モーメントが設定されていません。「条件入力」で断面を設定して下さい。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>自重に半角数値を入力して下さい。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>入力値</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>計算値</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>断面積が分からないため、自重を計算できません。「条件入力」で断面積 A を入力するか、自重を入力して下さい。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>材質が分からないため、自重を計算できません。材質を一覧から選ぶか、自重を入力して下さい。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>形鋼の寸法を一覧から選択して下さい。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>末端条件を選択して下さい。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>断面積が設定されていません。「条件入力」で断面の形状を設定して下さい。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>弱軸の断面二次モーメント Imin が分かりません。「条件入力」で断面を設定して下さい（直接入力では Imin を入力します）。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>計算結果が数値の範囲を超えました。入力値を確かめて下さい。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>細長比 λ = %1, λp = %2 以下のため、オイラーの式は適用範囲外です。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>「実行」で計算すると、その梁を表示します。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>オールクリアで計算結果が消去されました。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>結果ファイルを読み込みました。「実行」で計算すると、その梁を表示します。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>計算書を作るには、先に「実行」で計算して下さい。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>断面係数 Z に0より大きい半角数値を入力して下さい。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>材料の強さに0より大きい半角数値を入力して下さい。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>たわみ制限 L/ に0より大きい半角数値を入力して下さい。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>位置 x に0から%1までの半角数値を入力して下さい。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>左 %1 / 右 %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>、</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 に図を保存できませんでした。
%2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>書き込めません。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NG（たわみ）</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NG（応力）</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NG（たわみ・応力）</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>判定不可（微小変形の範囲外）</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>最大たわみがスパンの1/10を超えています。計算式の前提である微小変形理論は成り立ちません。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>断面係数が不明のため、応力は計算していません。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>材料の強さが不明のため、安全率と応力の判定は出していません。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>たわみ制限が不明のため、許容たわみとたわみの判定は出していません。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>数値の範囲を超えた計算結果は記載していません。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>梁の計算結果が数値の範囲を超えたため、断面力・応力と曲線は記載していません。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>連続梁のため、応力と変形は弾性解析による。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>応力と変形は弾性解析による。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>有限の数値ではありません</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>0より大きい数値ではありません</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>梁の範囲外です</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ほかの支点と同じ位置です</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>支点が近すぎるため、正しく解けません（x = %1 と %2）</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>終点が始点より右にありません</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>支点がないため、梁は曲がらずに動きます。支点を加えて下さい。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>鉛直方向を支える支点がないため、梁は曲がらずに上下に動きます。鉛直を固定かばねにして下さい。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>鉛直方向の支えが x = %1 の一か所だけで回転が自由なため、梁は曲がらずに回ります。支点か回転の拘束を加えて下さい。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>0より大きい半角数値を入力して下さい。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>外寸を内寸より大きい値で入力して下さい。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>厚さが幅又は高さを越えています。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>内径が外径を越えています。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>弱軸の断面二次モーメント Imin は I 以下の値で入力して下さい。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>寸法が大きすぎて断面性能を計算できません。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>寸法が小さすぎて断面性能を計算できません。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>総荷重とスパンに0より大きい半角数値を入力して下さい。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>この梁は保存できません。
%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ファイルを保存できませんでした。
%1
%2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ファイルを読み込めませんでした。
%1
%2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>計算書を保存できませんでした。
%1
%2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 は既に存在します。
置き換えますか?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 は読み取り専用です。
置き換えますか?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>通常のファイルではありません。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>読み取り専用のファイルのため置き換えません。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>結果ファイルとしては大きすぎます（%1バイトを超えています）。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>「%1」の文字「%2」(%3)はShift_JISで保存できません。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ファイルの項目が%1個に足りません（%2個）。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ファイルが%1番目の項目の引用符の途中で終わっています。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ファイルの%1番目の項目に%2として読めないバイトがあります。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>計算書を描けませんでした。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>「%1」が1ページに収まらないため、計算書を作れません。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>用紙が小さく、本文を書く余白が残らないため、計算書を作れません。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>表題欄</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>欄に収まらないため、%1の末尾を「…」で省略しています。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>「%1」は%2文字までです。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>「%1」は%2文字までのため、その後ろを省きました。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ディスクの空き容量が足りません。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ファイルの大きさの上限に達したため、最後まで書き込めません。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>この場所に書き込む権限がありません。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>読み取り専用のドライブ（ファイルシステム）には書き込めません。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>保存先のフォルダーがありません。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ファイル名がありません。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ファイル名又はフォルダー名が長すぎます。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ファイルが他のプログラムで使用中です。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>開いているファイルが多すぎます。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ディスクの読み書きに失敗しました。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ファイルを最後まで書き込めませんでした。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>書き込めませんでした（%1）。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 の%2行目: %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>寸法が%1個ではありません（%2個）。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>「%1」は0より大きい半角数値ではありません。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>この寸法では断面の形になりません。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 は %2 に既にあります。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>JIS形鋼の表に「%1」はありません。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>JIS形鋼の断面性能を、断面の輪郭から求めて JSON（mm 単位）で出力します。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>呼び名の断面性能を出力します（例: H-200x100x5.5x8。× は x でも可）。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>表にある呼び名を 1 行に 1 つずつ出力します。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>呼び名</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>梁のファイルを解き、反力・最大値・--at の位置での値を JSON（mm, N 単位）で出力します。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--solve で値を求める位置 x（mm、カンマ区切り。例: 0,1500,4000）。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>梁のファイルの計算書を、位置引数に指定した PDF ファイルに書き出します。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>出力.pdf</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--sheet には書き出す PDF ファイルを 1 つ指定して下さい。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ファイル</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>位置</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--at: 「%1」は 0〜%2 mm の半角数値ではありません。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--at は --solve とともに指定して下さい。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--solve で最上位に出力する荷重の組合せの名前（既定: 検定比の最も大きい組合せ）。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>組合せ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--combination は --solve とともに指定して下さい。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--combination: 荷重の組合せ「%1」はありません（あるのは %2）。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--section、--sections、--solve か --sheet を指定して下さい。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>梁のファイルとしては大きすぎます（%1バイトを超えています）。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>JSONとして読めません（%1バイト目付近: %2）。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>JSONのオブジェクトではありません。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SORVEKの梁のファイルではありません</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>版 %1 は読めません（読めるのは版 %2 までです）</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1以上の整数ではありません</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ありません</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>数値ではありません</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>数値が小さすぎます</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>数値が大きすぎます</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>文字列ではありません</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>配列ではありません</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>オブジェクトではありません</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;fixed&quot;、&quot;free&quot; またはばねの剛性の数値ではありません</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;strong&quot; でも &quot;weak&quot; でもありません</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;long&quot; でも &quot;short&quot; でもありません</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;point&quot;、&quot;moment&quot;、&quot;distributed&quot; のどれでもありません</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>true でも false でもありません</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>「%1」に一致するJIS形鋼がありません</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 mm⁴ は %2 の%3の I %4 mm⁴ と一致しません</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 mm⁴ は %2 の強軸の I %3 mm⁴ とも弱軸の I %4 mm⁴ とも一致しません</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>強軸</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>弱軸</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>現時点ではｼｽﾃﾑ情報を使用できません</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>曲げ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>せん断</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>たわみ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>告示1459</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>曲げ（材料強度）</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NG（%1）</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>・</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>断面検定（許容応力度）</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>材料強度に対する照査（許容応力度による検定ではありません）</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>C = 1.75 + 1.05(M2/M1) + 0.3(M2/M1)² ≦ 2.3。M1, M2 は横補剛区間端の曲げモーメント（|M1| ≧ |M2|）、M2/M1 は複曲率で正、単曲率で負。区間内に端部より大きな曲げモーメントがあるときは C = 1。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>D/L ≦ 1/15：告示1459により δ/L ≦ 1/250 を検定</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>D/L &gt; 1/15：告示1459の検定は不要</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>圧縮フランジが連続して拘束されているため fb = ft としました。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>直接入力の断面は圧縮フランジが分からないため、曲げを検定できません。梁せい h、圧縮フランジの断面積 Af とそのT形断面の i を入力するか、「圧縮フランジは連続して拘束」を選んで下さい。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>板厚の入力が無いため、F は板厚 40 mm 以下の値としました。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>鋼構造設計規準は E = %1 N/mm² を用います（この梁の E はこれと異なります）。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ステンレス鋼の許容応力度の規定は組み込んでいないため、許容応力度による検定は行わず、材料の強さに対して検討しました。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>山形鋼は主軸まわりに分解し、σ = M(Iy·y − Ixy·x)/(Ix·Iy − Ixy²) の断面全周の最大値を曲げ応力度とし、たわみは荷重方向と直交方向の合成としました。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>横方向拘束ありのため、山形鋼を幾何軸まわりに検定しました。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>片持梁・張出し部の lb と C は設計者が定めるものです（自由端までの区間は C = 1）。上フランジに載る荷重は横座屈モーメントを下げます。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%2の%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>正</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>負</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>左張出し</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>右張出し</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>第%1スパン</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>弱軸まわりの曲げのため fb = ft としました。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>横座屈の生じない断面のため fb = ft としました。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>断面の寸法が検定に使えません。断面を設定し直して下さい。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>基準強度 F に0より大きい半角数値を入力して下さい。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>横補剛間隔 lb に0より大きい半角数値を入力して下さい。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>横補剛間隔 lb は梁の長さの1/%1以上として下さい。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>補正係数 C に1以上2.3以下の半角数値を入力して下さい。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&gt;%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Λ = 1500/√(F/1.5)（平13国交告第1024号）</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>λp = π√(2E/σ0.2)（ジョンソンの放物線式との接点）</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>準拠: 建築基準法施行令, 平12建告第2464号, 平13国交告第1024号, 平12建告第1459号, 日本建築学会「鋼構造設計規準」2002年版</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>以上より、本部材は%1荷重に対して安全である。%1荷重時の検定比 %2 ≤ 1.0 のため OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>以上より、本部材は%1荷重に対して安全でない。%1荷重時の検定比 %2 &gt; 1.0 のため NG</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>スパンと張出し %2 のうち、検定比の大きい %1 を示しています（すべては計算書と --solve に）。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>知らないオプションです: --%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>計算しています…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>メモリが足りないため計算できません。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>check: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>「%1」は材質の一覧にありません（例: %2）</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>材質を一覧から選ぶか、基準強度 F を入力して下さい。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>基準強度 F の無い材質のため、許容圧縮応力度 fc と許容軸力 Na は求めていません。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ステンレス鋼の許容圧縮応力度の規定は組み込んでいないため、許容圧縮応力度 fc と許容軸力 Na は求めていません。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>λp = π√(E/σB)（破壊まで線形弾性）</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>長期</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>短期</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>長期（積雪）</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>短期（積雪）</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>短期（暴風）</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>短期（暴風・積雪）</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>短期（地震）</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1%2 N/m² × 負担幅 %3 m = %4 kN/m</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1（%2）</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 N/m²/cm × %2 cm × μb %3 = </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>（亀甲、立上り %1 mm）</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>荷重ケース「%1」がありません</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>荷重ケース「%1」が二つあります</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>積雪の単位荷重は0より大きく、深さは0以上、屋根勾配は0°から90°までの数値にして下さい</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>立上りは0から荷重の長さの半分までです</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;dead&quot;、&quot;live&quot;、&quot;snow&quot;、&quot;wind&quot;、&quot;seismic&quot;、&quot;other&quot; のどれでもありません</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;general&quot; でも &quot;heavySnow&quot; でもありません</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>令第85条の表の室の種類ではありません</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;floor&quot;、&quot;girder&quot;、&quot;seismic&quot; のどれでもありません</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;uniform&quot; でも &quot;trapezoid&quot; でもありません</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>荷重の組合せ「%1」がありません</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>交互荷重はスパンと張出しが合わせて%2までの梁に用います（この梁は%1）。積載荷重はすべてのスパンに載せて検定しました。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>交互荷重は二つ以上のスパンか張出しがある梁に用います。積載荷重は梁全体に載せて検定しました。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>交互荷重では、横座屈の補正係数 C を荷重の並べ方ごとに求めず、安全側の C = 1 としました。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>編集 (&amp;E)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>元に戻す</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>やり直し</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>行を追加</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>行を削除</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>値をコピー</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>閉じる</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>変更を保存しますか?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>保存</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>破棄</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>キャンセル</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1%2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>表の切替</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>支点と荷重</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>荷重ケース</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>面圧 (N/m²)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>負担幅 (mm)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>分布</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>立上り (mm)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 kN/m²</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>積雪 ρ %1 N/m²/cm × d %2 cm × μb %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>積載荷重...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>積雪荷重...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 %2 の%3: %4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>積載荷重</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>室の種類</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>構造計算の対象</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>積雪荷重</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>単位荷重 ρ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>垂直積雪量 d</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>屋根勾配 β</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>屋根形状係数 μb</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>積雪荷重 S</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>荷重ケースと組合せ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>名前</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>種類</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>表題</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>長期・短期</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>地域</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>交互荷重</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ケースを追加</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ケースを削除</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>組合せを追加</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>組合せを削除</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>既定に戻す</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>組合せ%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>組合せの結果</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>支配</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>検定比が最大の組合せ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>たわみ 検定比</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>曲線</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>包絡線</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>単位「%1」はこの欄（%2）には使えません</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>単位「%1」はこの欄（%2）の単位にありません</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>桁区切りの「,」を付けずに入力して下さい</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Units</name>
    <message>
        <source>力</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>長さ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>分布荷重</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>モーメント</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>面荷重</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>応力度</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>断面二次モーメント</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>断面係数</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>断面積</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ばね定数</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>回転ばね定数</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>frmAbout</name>
    <message>
        <source>ﾊﾞｰｼﾞｮﾝ情報</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ｼｽﾃﾑ情報(&amp;S)...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>この製品は梁のたわみを今すぐ知りたいという時に非常に便利です。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>このソフトウェアは著作権法で保護されています。作者の許可なく複製・再配布しないでください。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SORVEK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ver.3.0</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copyright (C) SORVEK developers</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>frmAnalysis</name>
    <message>
        <source>梁の解析</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>計算結果がない理由</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>十字線の位置での値</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>最大値</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>最大せん断力 Vmax</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>N</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>最大曲げモーメント Mmax</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>N·mm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>最大曲げモーメントの位置 x</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>mm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>接線の最大たわみ角 θmax</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>°</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>断面係数 Z</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>mm³</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>最大曲げ応力 σmax</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>N/mm²</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>強度に対する検討（許容応力度設計ではありません）</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>材料の強さ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>安全率</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>たわみ制限 L/</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>許容たわみ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>判定</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>最大たわみ角の違い</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>メインウィンドウの最大たわみ角度 θmax は弦の角度 arctan(Ymax / a)、ここの θmax は接線の角度 dy/dx の最大です。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>位置 x での値</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>位置 x</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>たわみ y(x)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>たわみ角 θ(x)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>せん断力 V(x)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>曲げモーメント M(x)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>書き出し</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>保存する図</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>図を保存...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>値をコピー (Ctrl+C)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>メッセージ</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
