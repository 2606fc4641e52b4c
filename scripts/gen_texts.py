#!/usr/bin/env python3
"""Writes content/tables/csv_Language.csv from the hand-written texts below.

One row per text id: id|EN|KO|JP|CN|CN2|FR|SP|GE|PO|RU. Cells are taken exactly as
written between the bars (a leading blank is part of the text: some texts are glued to
the one before them). Cells never hold an ASCII comma, because the table format has no
quoting. "&shy;" marks where a long word may break (a soft hyphen, U+00AD, in the table):
a label too narrow for the word at the smallest text size shows it on two lines with a "-".
Run from the repository root: python3 scripts/gen_texts.py [--content-dir DIR]
(DIR defaults to the repository's content/; another folder gets the same file, for comparing
with the committed one).
"""
import argparse
import pathlib
import sys

TEXTS = r"""
2200|Before you play|플레이하기 전에|プレイの前に|开始游戏之前|開始遊戲之前|Avant de jouer|Antes de jugar|Bevor du spielst|Antes de jogar|Перед началом игры
2201|We respect your privacy. The game keeps your progress on this device and sends nothing about you. Please read our privacy policy.|개인정보를 소중히 여깁니다. 게임 진행은 이 기기에만 저장되며 개인 정보는 전송되지 않습니다. 개인정보 처리방침을 읽어 주세요.|プライバシーを尊重します。進行状況はこの端末にのみ保存され あなたの情報は送信されません。プライバシーポリシーをお読みください。|我们尊重您的隐私。游戏进度仅保存在本设备上 不会发送任何个人信息。请阅读我们的隐私政策。|我們尊重您的隱私。遊戲進度僅儲存在本裝置上 不會傳送任何個人資訊。請閱讀我們的隱私權政策。|Nous respectons votre vie privée. Le jeu garde votre progression sur cet appareil et n'envoie rien vous concernant. Veuillez lire notre politique de confidentialité.|Respetamos tu privacidad. El juego guarda tu progreso en este dispositivo y no envía nada sobre ti. Lee nuestra política de privacidad.|Wir achten deine Privatsphäre. Das Spiel speichert deinen Fortschritt nur auf diesem Gerät und sendet nichts über dich. Bitte lies unsere Datenschutzerklärung.|Respeitamos sua privacidade. O jogo guarda seu progresso neste dispositivo e não envia nada sobre você. Leia nossa política de privacidade.|Мы уважаем вашу конфиденциальность. Игра хранит прогресс только на этом устройстве и ничего о вас не отправляет. Прочитайте нашу политику конфиденциальности.
2202|Privacy policy|개인정보 처리방침|プライバシーポリシー|隐私政策|隱私權政策|Politique de confidentialité|Política de privacidad|Datenschutzerklärung|Política de privacidade|Политика конфиденциальности
2203|Agree and continue|동의하고 계속|同意して続ける|同意并继续|同意並繼續|Accepter et continuer|Aceptar y continuar|Zustimmen und weiter|Aceitar e continuar|Принять и продолжить
2204|Terms and privacy|이용약관 및 개인정보|利用規約とプライバシー|条款与隐私|條款與隱私|Conditions et confidentialité|Términos y privacidad|Bedingungen und Datenschutz|Termos e privacidade|Условия и конфиденциальность
2205|I agree to the terms of service (required)|이용약관에 동의합니다 (필수)|利用規約に同意します（必須）|我同意服务条款（必选）|我同意服務條款（必選）|J'accepte les conditions d'utilisation (obligatoire)|Acepto los términos del servicio (obligatorio)|Ich stimme den Nutzungsbedingungen zu (erforderlich)|Concordo com os termos de serviço (obrigatório)|Я принимаю условия использования (обязательно)
2206|I agree to the collection and use of personal information (required)|개인정보 수집 및 이용에 동의합니다 (필수)|個人情報の収集と利用に同意します（必須）|我同意收集和使用个人信息（必选）|我同意蒐集和使用個人資訊（必選）|J'accepte la collecte et l'utilisation des données personnelles (obligatoire)|Acepto la recogida y el uso de datos personales (obligatorio)|Ich stimme der Erhebung und Nutzung personenbezogener Daten zu (erforderlich)|Concordo com a coleta e o uso de dados pessoais (obrigatório)|Я согласен на сбор и использование персональных данных (обязательно)
2207|Tick both boxes to continue|두 항목에 모두 동의하면 계속됩니다|両方にチェックすると続行します|勾选两项即可继续|勾選兩項即可繼續|Cochez les deux cases pour continuer|Marca las dos casillas para continuar|Hake beide Kästchen an um fortzufahren|Marque as duas caixas para continuar|Отметьте оба пункта чтобы продолжить
2208|Quit the game?|게임을 종료할까요?|ゲームを終了しますか？|要退出游戏吗？|要退出遊戲嗎？|Quitter le jeu ?|¿Salir del juego?|Spiel beenden?|Sair do jogo?|Выйти из игры?
2209|Quit|종료|終了|退出|退出|Quitter|Salir|Beenden|Sair|Выйти
2210|Cancel|취소|キャンセル|取消|取消|Annuler|Cancelar|Abbrechen|Cancelar|Отмена
2211|More games|더 많은 게임|ほかのゲーム|更多游戏|更多遊戲|Plus de jeux|Más juegos|Weitere Spiele|Mais jogos|Другие игры
2212|You may also like|이런 게임은 어떠세요?|こちらもおすすめ|你可能还喜欢|你可能還喜歡|Vous aimerez aussi|También te puede gustar|Das könnte dir auch gefallen|Você também pode gostar|Вам может понравиться
2213|Get it|받기|入手する|获取|取得|Obtenir|Conseguir|Holen|Obter|Получить
2214|Close|닫기|閉じる|关闭|關閉|Fermer|Cerrar|Schließen|Fechar|Закрыть
2215|Loading...|불러오는 중...|読み込み中...|加载中...|載入中...|Chargement...|Cargando...|Wird geladen...|Carregando...|Загрузка...
2216|This game keeps your progress together with your settings and play statistics in an encrypted file on this device. It shows no advertising and collects no analytics. Only when a games server is set up does it send that server your player name with your scores and achievements as well as the games you save to it. Codes you type in the coupon tab go to the coupon server. It asks a time server for the date: that tells it nothing about you. Nothing is shared with anyone else. Removing the game's data folder removes everything it kept.|이 게임은 진행 상황·설정·플레이 통계를 이 기기의 암호화된 파일에 보관합니다. 광고를 표시하지 않으며 분석 정보를 수집하지 않습니다. 게임 서버가 설정된 경우에만 그 서버로 플레이어 이름·점수와 업적·그리고 그곳에 저장한 게임을 보냅니다. 쿠폰 탭에 입력한 코드는 쿠폰 서버로 보내집니다. 날짜를 확인하기 위해 시간 서버에 묻지만 이를 통해 사용자에 대한 정보는 전달되지 않습니다. 다른 누구와도 정보를 공유하지 않습니다. 게임의 데이터 폴더를 지우면 보관된 모든 것이 지워집니다.|このゲームは進行状況、設定、プレイ統計をこの端末の暗号化されたファイルに保存します。広告は表示せず、分析データも収集しません。ゲームサーバーが設定されている場合に限り、そのサーバーへプレイヤー名、スコアと実績、そこに保存したゲームを送ります。クーポンタブに入力したコードはクーポンサーバーに送られます。日付を知るために時刻サーバーに問い合わせますが、それであなたのことが伝わることはありません。ほかの誰とも共有しません。ゲームのデータフォルダーを削除すると、保存されたものはすべて消えます。|本游戏将你的进度、设置和游戏统计保存在此设备上的加密文件中。不显示广告，也不收集分析数据。只有在设置了游戏服务器时，才会向该服务器发送你的玩家名称、分数和成就，以及你保存到那里的游戏；在优惠券页输入的代码会发送到优惠券服务器。游戏会向时间服务器询问日期，这不会透露任何关于你的信息。不会与任何其他人共享。删除游戏的数据文件夹即可删除它保存的一切。|本遊戲將你的進度、設定和遊戲統計保存在此裝置上的加密檔案中。不顯示廣告，也不收集分析資料。只有在設定了遊戲伺服器時，才會向該伺服器傳送你的玩家名稱、分數和成就，以及你儲存到那裡的遊戲；在優惠券頁輸入的代碼會傳送到優惠券伺服器。遊戲會向時間伺服器詢問日期，這不會透露任何關於你的資訊。不會與任何其他人分享。刪除遊戲的資料夾即可刪除它保存的一切。|Ce jeu garde votre progression ainsi que vos réglages et statistiques de jeu dans un fichier chiffré sur cet appareil. Il n'affiche aucune publicité et ne collecte aucune donnée d'analyse. Ce n'est que si un serveur de jeu est configuré qu'il envoie à ce serveur votre nom de joueur avec vos scores et succès ainsi que les parties que vous y sauvegardez. Les codes saisis dans l'onglet des coupons vont au serveur de coupons. Il demande la date à un serveur de temps : cela ne dit rien de vous. Rien n'est partagé avec qui que ce soit d'autre. Supprimer le dossier de données du jeu efface tout ce qu'il a gardé.|Este juego guarda tu progreso junto con tus ajustes y estadísticas de juego en un archivo cifrado en este dispositivo. No muestra publicidad ni recoge datos de análisis. Solo si hay un servidor de juego configurado envía a ese servidor tu nombre de jugador con tus puntuaciones y logros además de las partidas que guardes en él. Los códigos que escribas en la pestaña de cupones van al servidor de cupones. Pregunta la fecha a un servidor de hora: eso no revela nada sobre ti. No se comparte nada con nadie más. Borrar la carpeta de datos del juego borra todo lo que guardó.|Dieses Spiel speichert deinen Fortschritt samt Einstellungen und Spielstatistik in einer verschlüsselten Datei auf diesem Gerät. Es zeigt keine Werbung und sammelt keine Analysedaten. Nur bei eingerichtetem Spielserver sendet es diesem Server deinen Spielernamen samt Punkten und Erfolgen sowie die dort gespeicherten Spielstände. Codes aus dem Gutscheintab gehen an den Gutscheinserver. Es fragt einen Zeitserver nach dem Datum: Das verrät nichts über dich. Nichts wird mit anderen geteilt. Das Löschen des Datenordners des Spiels entfernt alles Gespeicherte.|Este jogo guarda seu progresso junto com suas configurações e estatísticas de jogo em um arquivo criptografado neste dispositivo. Não mostra publicidade nem coleta dados de análise. Só quando há um servidor de jogo configurado ele envia a esse servidor seu nome de jogador com suas pontuações e conquistas além dos jogos que você salvar lá. Os códigos digitados na aba de cupons vão para o servidor de cupons. Ele pergunta a data a um servidor de horário: isso não revela nada sobre você. Nada é compartilhado com mais ninguém. Apagar a pasta de dados do jogo apaga tudo o que ele guardou.|Игра хранит ваш прогресс вместе с настройками и статистикой в зашифрованном файле на этом устройстве. Она не показывает рекламу и не собирает аналитику. Только при настроенном игровом сервере она отправляет ему имя игрока с очками и достижениями и сохранённые там игры. Коды из вкладки купонов уходят на сервер купонов. Игра спрашивает дату у сервера времени: это ничего не сообщает о вас. Ничем не делится ни с кем другим. Удаление папки с данными игры удаляет всё сохранённое.
1|Potion bag upgrades|포션 가방 강화|ポーション袋の強化|药水袋强化|藥水袋強化|Améliorations du sac à potions|Mejoras de la bolsa de pociones|Trankbeutel-Verbesserungen|Melhorias da bolsa de poções|Улучшения сумки для зелий
2|Tip: upgrade your armor on the weapon screen to take less damage.|팁: 무기 화면에서 방어구를 강화하면 받는 피해가 줄어듭니다.|ヒント：武器画面で防具を強化すると受けるダメージが減ります。|提示：在武器界面强化防具可以减少受到的伤害。|提示：在武器介面強化防具可以減少受到的傷害。|Astuce : améliorez votre armure dans l'écran des armes pour subir moins de dégâts.|Consejo: mejora tu armadura en la pantalla de armas para recibir menos daño.|Tipp: Verbessere deine Rüstung im Waffenmenü um weniger Schaden zu nehmen.|Dica: melhore sua armadura na tela de armas para receber menos dano.|Совет: улучшайте броню на экране оружия чтобы получать меньше урона.
3|Tip: tap coins to collect them at once.|팁: 코인을 터치하면 바로 획득합니다.|ヒント：コインをタップするとすぐに回収できます。|提示：点击金币可以立即拾取。|提示：點擊金幣可以立即拾取。|Astuce : touchez les pièces pour les ramasser tout de suite.|Consejo: toca las monedas para recogerlas al instante.|Tipp: Tippe auf Münzen um sie sofort einzusammeln.|Dica: toque nas moedas para coletá-las na hora.|Совет: нажмите на монеты чтобы сразу их собрать.
4|Tip: tap pots to break them. They hide gold gems and scrolls.|팁: 항아리를 터치해 깨세요. 골드와 보석과 주문서가 들어 있습니다.|ヒント：壺をタップして割ろう。ゴールドや宝石や巻物が入っています。|提示：点击罐子将其打碎，里面有金币、宝石和卷轴。|提示：點擊罐子將其打碎，裡面有金幣、寶石和卷軸。|Astuce : touchez les pots pour les briser. Ils cachent de l'or des gemmes et des parchemins.|Consejo: toca las vasijas para romperlas. Esconden oro gemas y pergaminos.|Tipp: Tippe auf Töpfe um sie zu zerbrechen. Darin stecken Gold Edelsteine und Schriftrollen.|Dica: toque nos potes para quebrá-los. Eles escondem ouro gemas e pergaminhos.|Совет: нажимайте на горшки чтобы разбить их. В них золото самоцветы и свитки.
5|Tip: break weapons you do not need to earn keys.|팁: 필요 없는 무기를 분해하면 열쇠를 얻습니다.|ヒント：いらない武器を分解すると鍵が手に入ります。|提示：分解不需要的武器可以获得钥匙。|提示：分解不需要的武器可以獲得鑰匙。|Astuce : brisez les armes inutiles pour gagner des clés.|Consejo: rompe las armas que no necesites para ganar llaves.|Tipp: Zerlege unnötige Waffen um Schlüssel zu erhalten.|Dica: quebre as armas que você não precisa para ganhar chaves.|Совет: разбирайте ненужное оружие чтобы получать ключи.
6|Tip: boss raids give boss coins for powerful upgrades.|팁: 보스 레이드에서 강력한 강화에 쓰는 보스 코인을 얻습니다.|ヒント：ボスレイドでは強力な強化に使うボスコインが手に入ります。|提示：首领讨伐会给予用于强力强化的首领币。|提示：首領討伐會給予用於強力強化的首領幣。|Astuce : les raids de boss rapportent des pièces de boss pour de puissantes améliorations.|Consejo: las incursiones de jefe dan monedas de jefe para mejoras poderosas.|Tipp: Bosskämpfe bringen Bossmünzen für starke Verbesserungen.|Dica: as incursões de chefe dão moedas de chefe para melhorias poderosas.|Совет: рейды на боссов дают монеты босса для мощных улучшений.
7|Tip: the mine digs gems while you play. Visit it to collect them.|팁: 광산은 플레이하는 동안 보석을 캡니다. 광산에 들러 받으세요.|ヒント：鉱山はプレイ中に宝石を掘ります。鉱山に寄って受け取ろう。|提示：矿山会在你游戏时挖掘宝石，记得去矿山领取。|提示：礦山會在你遊戲時挖掘寶石，記得去礦山領取。|Astuce : la mine creuse des gemmes pendant que vous jouez. Passez la voir pour les récupérer.|Consejo: la mina extrae gemas mientras juegas. Visítala para recogerlas.|Tipp: Die Mine gräbt Edelsteine während du spielst. Schau vorbei um sie einzusammeln.|Dica: a mina cava gemas enquanto você joga. Visite-a para coletá-las.|Совет: шахта добывает самоцветы пока вы играете. Загляните туда чтобы их забрать.
8|Tip: the last monster of a stage may carry a charm.|팁: 스테이지의 마지막 몬스터가 부적을 지니고 있을 수 있습니다.|ヒント：ステージ最後のモンスターはお守りを持っていることがあります。|提示：关卡的最后一只怪物可能携带护身符。|提示：關卡的最後一隻怪物可能攜帶護身符。|Astuce : le dernier monstre d'un niveau peut porter un charme.|Consejo: el último monstruo de una fase puede llevar un amuleto.|Tipp: Das letzte Monster einer Stufe kann einen Glücksbringer tragen.|Dica: o último monstro de uma fase pode carregar um amuleto.|Совет: последний монстр этапа может нести оберег.
9|Tip: drink a potion before the boss arrives.|팁: 보스가 오기 전에 포션을 마시세요.|ヒント：ボスが来る前にポーションを飲もう。|提示：在首领到来之前喝下药水。|提示：在首領到來之前喝下藥水。|Astuce : buvez une potion avant l'arrivée du boss.|Consejo: bebe una poción antes de que llegue el jefe.|Tipp: Trink einen Trank bevor der Boss kommt.|Dica: beba uma poção antes de o chefe chegar.|Совет: выпейте зелье до появления босса.
10|Power Slash|파워 슬래시|パワースラッシュ|强力斩|強力斬|Taille puissante|Tajo poderoso|Kraftschlag|Corte poderoso|Мощный удар
11|Cross Slash|크로스 슬래시|クロススラッシュ|十字斩|十字斬|Taille croisée|Tajo cruzado|Kreuzhieb|Corte cruzado|Крестовый удар
12|Wind Cutter|윈드 커터|ウィンドカッター|风刃|風刃|Lame de vent|Cuchilla de viento|Windklinge|Lâmina de vento|Режущий ветер
13|Earth Breaker|대지 분쇄|アースブレイカー|大地粉碎|大地粉碎|Brise-terre|Rompetierra|Erdbrecher|Quebra-terra|Сокрушитель земли
14|Meteor Blade|메테오 블레이드|メテオブレード|流星之刃|流星之刃|Lame météore|Hoja meteoro|Meteorklinge|Lâmina meteoro|Клинок метеора
15|Triple Strike|트리플 스트라이크|トリプルストライク|三连击|三連擊|Triple frappe|Triple golpe|Dreifachschlag|Golpe triplo|Тройной удар
16|Swiftness|신속|俊敏|迅捷|迅捷|Célérité|Celeridad|Schnelligkeit|Agilidade|Стремительность
17|Flash Stab|섬광 찌르기|閃光突き|闪光刺|閃光刺|Estoc éclair|Estocada relámpago|Blitzstich|Estocada relâmpago|Молниеносный выпад
18|Spin Slash|회전 베기|回転斬り|旋风斩|旋風斬|Taille tournoyante|Tajo giratorio|Wirbelhieb|Corte giratório|Вращающийся удар
19|Shock Wave|충격파|衝撃波|冲击波|衝擊波|Onde de choc|Onda de choque|Schockwelle|Onda de choque|Ударная волна
20|Rising Dragon|승룡참|昇竜斬|升龙斩|升龍斬|Dragon ascendant|Dragón ascendente|Aufsteigender Drache|Dragão ascendente|Восходящий дракон
21|Thunder Push|뇌격 밀치기|雷撃押し|雷霆击退|雷霆擊退|Poussée du tonnerre|Empuje de trueno|Donnerstoß|Impulso trovejante|Громовой толчок
22|First Aid|응급 처치|応急手当|急救|急救|Premiers soins|Primeros auxilios|Erste Hilfe|Primeiros socorros|Первая помощь
23|Blade Dance|칼춤|剣の舞|剑舞|劍舞|Danse des lames|Danza de espadas|Klingentanz|Dança das lâminas|Танец клинков
24|Phantom Cut|환영 베기|幻影斬り|幻影斩|幻影斬|Coupe fantôme|Corte fantasma|Phantomschnitt|Corte fantasma|Призрачный разрез
25|Healing Light|치유의 빛|癒しの光|治愈之光|治癒之光|Lumière guérisseuse|Luz sanadora|Heilendes Licht|Luz curativa|Исцеляющий свет
26|Blessing|축복|祝福|祝福|祝福|Bénédiction|Bendición|Segen|Bênção|Благословение
27|Judgement|심판|審判|审判|審判|Jugement|Juicio|Urteil|Julgamento|Суд
28|Iron Will|강철 의지|鋼の意志|钢铁意志|鋼鐵意志|Volonté de fer|Voluntad de hierro|Eiserner Wille|Vontade de ferro|Железная воля
29|Storm Crash|폭풍 강타|ストームクラッシュ|风暴冲击|風暴衝擊|Fracas de tempête|Choque de tormenta|Sturmschlag|Impacto da tempestade|Удар бури
30|Dragon Fury|용의 분노|竜の怒り|龙之怒|龍之怒|Fureur du dragon|Furia del dragón|Drachenzorn|Fúria do dragão|Ярость дракона
31|Damage|피해|ダメージ|伤害|傷害|Dégâts|Daño|Schaden|Dano|Урон
32|Heal|회복|回復|恢复|恢復|Soin|Curación|Heilung|Cura|Лечение
33|Invincible|무적|無敵|无敌|無敵|Invincible|Invencible|Unverwundbar|Invencível|Неуязвимость
34| to all enemies hit| (관통)| (貫通)|（贯穿）|（貫穿）| à tous les ennemis touchés| a todos los enemigos alcanzados| an allen getroffenen Gegnern| a todos os inimigos atingidos| всем задетым врагам
35| with knockback| (넉백)| (ノックバック)|（击退）|（擊退）| avec recul| con retroceso| mit Rückstoß| com repulsão| с отбрасыванием
36|Clear|클리어|クリア|通关|通關|Terminé|Superado|Geschafft|Concluído|Пройдено
37|Next|다음|次へ|下一关|下一關|Suivant|Siguiente|Weiter|Próximo|Далее
38|Locked|잠김|ロック中|未解锁|未解鎖|Verrouillé|Bloqueado|Gesperrt|Bloqueado|Закрыто
39|GO|시작|出撃|出发|出發|GO|¡VAMOS!|LOS|VAI|ВПЕРЁД
41|No rank|등급 없음|ランクなし|无等级|無等級|Sans rang|Sin rango|Kein Rang|Sem posto|Без ранга
45|Normal|노멀|ノーマル|普通|普通|Normal|Normal|Normal|Normal|Обычный
46|Hard|하드|ハード|困难|困難|Difficile|Difícil|Schwer|Difícil|Сложный
47|Hell|헬|ヘル|地狱|地獄|Enfer|Infierno|Hölle|Inferno|Ад
49|None|없음|なし|无|無|Aucun|Ninguno|Keine|Nenhum|Нет
50|HP|체력|HP|生命|生命|PV|PV|LP|PV|ОЗ
51|Defense|방어력|防御力|防御|防禦|Défense|Defensa|Verteidigung|Defesa|Защита
52|Damage|공격력|攻撃力|攻击|攻擊|Dégâts|Daño|Schaden|Dano|Урон
53|Critical Chance|치명타 확률|クリティカル率|暴击率|暴擊率|Chance critique|Prob. crítica|Krit. Chance|Chance crítica|Шанс крита
54|Critical Damage|치명타 피해|クリティカルダメージ|暴击伤害|暴擊傷害|Dégâts critiques|Daño crítico|Krit. Schaden|Dano crítico|Крит. урон
55|Gold Gain|골드 획득량|ゴールド獲得量|金币获取|金幣獲取|Gain d'or|Oro obtenido|Goldgewinn|Ganho de ouro|Добыча золота
56|Item Find|아이템 획득률|アイテム獲得率|物品掉率|物品掉率|Découverte d'objets|Hallazgo de objetos|Gegenstandsfund|Achado de itens|Поиск предметов
57|Life Steal|흡혈|吸血|吸血|吸血|Vol de vie|Robo de vida|Lebensraub|Roubo de vida|Вампиризм
58|Stage|스테이지|ステージ|关卡|關卡|Niveau|Fase|Stufe|Fase|Этап
59|Bonus|보너스|ボーナス|奖励|獎勵|Bonus|Bonificación|Bonus|Bônus|Бонус
60|Gold Hunter|골드 사냥꾼|ゴールドハンター|黄金猎人|黃金獵人|Chasseur d'or|Cazador de oro|Goldjäger|Caçador de ouro|Охотник за золотом
62|any|종류 무관|種類問わず|任意|任意|tout type|cualquiera|beliebig|qualquer|любое
69|Daily Gift|일일 선물|デイリーギフト|每日礼物|每日禮物|Cadeau du jour|Regalo diario|Tagesgeschenk|Presente diário|Ежедневный подарок
113|Elite|엘리트|エリート|精英|精英|Élite|Élite|Elite|Elite|Элита
116|Treasure Seeker|보물 탐색가|トレジャーシーカー|寻宝者|尋寶者|Chercheur de trésors|Buscatesoros|Schatzsucher|Caçador de tesouros|Искатель сокровищ
123|Normal Stage|일반 스테이지|通常ステージ|普通关卡|普通關卡|Niveau normal|Fase normal|Normale Stufe|Fase normal|Обычный этап
126|Items|아이템|アイテム|物品|物品|Objets|Objetos|Gegenstände|Itens|Предметы
149|Event|이벤트|イベント|活动|活動|Événement|Evento|Event|Evento|Событие
155|Double Drops|드롭 2배|ドロップ2倍|双倍掉落|雙倍掉落|Butin doublé|Botín doble|Doppelte Beute|Drop em dobro|Двойная добыча
179|Necklace|목걸이|ネックレス|项链|項鍊|Collier|Collar|Halskette|Colar|Ожерелье
180|Helmet|투구|兜|头盔|頭盔|Casque|Yelmo|Helm|Elmo|Шлем
181|Ring|반지|指輪|戒指|戒指|Anneau|Anillo|Ring|Anel|Кольцо
182|Gloves|장갑|手袋|手套|手套|Gants|Guantes|Handschuhe|Luvas|Перчатки
183|Armor|갑옷|鎧|铠甲|鎧甲|Armure|Armadura|Rüstung|Armadura|Доспех
184|Shield|방패|盾|盾牌|盾牌|Bouclier|Escudo|Schild|Escudo|Щит
185|Greaves|각반|すね当て|护腿|護腿|Jambières|Grebas|Beinschienen|Grevas|Поножи
186|Boots|장화|ブーツ|靴子|靴子|Bottes|Botas|Stiefel|Botas|Сапоги
202|Potion Capacity|포션 보유량|ポーション所持数|药水容量|藥水容量|Capacité de potions|Capacidad de pociones|Trankkapazität|Capacidade de poções|Запас зелий
203| Mode| 모드| モード|模式|模式| (mode)| (modo)|-Modus| (modo)| (режим)
207|Attacks/min|분당 공격|攻撃回数/分|每分钟攻击|每分鐘攻擊|Attaques/min|Ataques/min|Angriffe/Min.|Ataques/min|Атак/мин
210|The mine is full!|광산이 가득 찼습니다!|鉱山がいっぱいです！|矿山已满！|礦山已滿！|La mine est pleine !|¡La mina está llena!|Die Mine ist voll!|A mina está cheia!|Шахта заполнена!
211|Hero|영웅|ヒーロー|英雄|英雄|Héros|Héroe|Held|Herói|Герой
212|Normal|노멀|ノーマル|普通|普通|Normal|Normal|Normal|Normal|Обычный
232|Boss Master|보스 마스터|ボスマスター|首领大师|首領大師|Maître des boss|Maestro de jefes|Bossmeister|Mestre dos chefes|Мастер боссов
237|Skill|스킬|スキル|技能|技能|Compétence|Habilidad|Fertigkeit|Habilidade|Навык
238|Chance:|발동 확률:|発動率：|触发率：|觸發率：|Chance :|Probabilidad:|Chance:|Chance:|Шанс:
287|Upgrade successful!|강화 성공!|強化成功！|强化成功！|強化成功！|Amélioration réussie !|¡Mejora completada!|Verbesserung erfolgreich!|Melhoria concluída!|Улучшение выполнено!
288|Not enough gold|골드 부족|ゴールド不足|金币不足|金幣不足|Pas assez d'or|Oro insuficiente|Nicht genug Gold|Ouro insuficiente|Недостаточно золота
291|Purchase complete!|구매 완료!|購入完了！|购买成功！|購買成功！|Achat effectué !|¡Compra realizada!|Kauf abgeschlossen!|Compra concluída!|Покупка совершена!
294|Your inventory is full!|인벤토리가 가득 찼습니다!|インベントリがいっぱいです！|背包已满！|背包已滿！|Votre inventaire est plein !|¡Tu inventario está lleno!|Dein Inventar ist voll!|Seu inventário está cheio!|Инвентарь заполнен!
296|Holy Slash|성스러운 베기|ホーリースラッシュ|神圣斩|神聖斬|Taille sacrée|Tajo sagrado|Heiliger Hieb|Corte sagrado|Святой удар
297|Sky Splitter|천공 가르기|天裂き|裂空|裂空|Fend-ciel|Partecielos|Himmelsspalter|Racha-céus|Рассекатель небес
298|Eclipse|일식|蝕|日蚀|日蝕|Éclipse|Eclipse|Finsternis|Eclipse|Затмение
299|Double Hit|연속 공격|連撃|连击|連擊|Double coup|Golpe doble|Doppelschlag|Golpe duplo|Двойной удар
301|Evasion|회피|回避|闪避|閃避|Esquive|Evasión|Ausweichen|Esquiva|Уклонение
303|Hard|하드|ハード|困难|困難|Difficile|Difícil|Schwer|Difícil|Сложный
319|All of this grade|이 등급 전체|この等級すべて|该等级全部|該等級全部|Tout ce grade|Todo este grado|Alle dieser Stufe|Todos deste grau|Весь этот класс
320|All of this grade|이 등급 전체|この等級すべて|该等级全部|該等級全部|Tout ce grade|Todo este grado|Alle dieser Stufe|Todos deste grau|Весь этот класс
323|Fire Imp|불꽃 임프|ファイアインプ|火焰小鬼|火焰小鬼|Diablotin de feu|Diablillo de fuego|Feuerkobold|Diabrete de fogo|Огненный бесёнок
324|Forest Sprite|숲의 요정|森の精|森林精灵|森林精靈|Esprit des bois|Duende del bosque|Waldgeist|Espírito da floresta|Лесной дух
325|Little Mage|꼬마 마법사|ちび魔導士|小法师|小法師|Petit mage|Pequeño mago|Kleiner Magier|Pequeno mago|Маленький маг
326|Pot Piglet|항아리 돼지|ツボブタ|罐子小猪|罐子小豬|Porcelet casseur|Cerdito rompevasijas|Topfferkel|Porquinho quebra-potes|Поросёнок-горшколом
327|Casts your skills by itself|스킬을 스스로 사용합니다|スキルを自動で使います|自动释放你的技能|自動釋放你的技能|Lance vos compétences tout seul|Lanza tus habilidades por sí solo|Wirkt deine Fertigkeiten von selbst|Usa suas habilidades sozinho|Сам применяет ваши навыки
328|Breaks pots on its way|가는 길의 항아리를 깹니다|道中の壺を割ります|沿途打碎罐子|沿途打碎罐子|Brise les pots sur son chemin|Rompe las vasijas a su paso|Zerbricht Töpfe unterwegs|Quebra os potes pelo caminho|Разбивает горшки на пути
329|Cooldown|재사용 대기시간|クールタイム|冷却时间|冷卻時間|Recharge|Enfriamiento|Abklingzeit|Recarga|Перезарядка
344|EXP Gain|경험치 획득량|経験値獲得量|经验获取|經驗獲取|Gain d'expérience|Experiencia obtenida|EP-Gewinn|Ganho de experiência|Получение опыта
345|Boss Raid|보스 레이드|ボスレイド|首领讨伐|首領討伐|Raid de boss|Incursión de jefe|Bosskampf|Incursão de chefe|Рейд на босса
371|Defeat Monsters|몬스터 처치|モンスター討伐|击败怪物|擊敗怪物|Vaincre des monstres|Derrota monstruos|Monster besiegen|Derrote monstros|Победить монстров
372|Draw|뽑기|ガチャ|抽取|抽取|Tirage|Invocar|Ziehen|Sorteio|Призыв
373|Boss|보스|ボス|首领|首領|Boss|Jefe|Boss|Chefe|Босс
374|Watch Videos|영상 시청|動画視聴|观看视频|觀看影片|Regarder des vidéos|Ver vídeos|Videos ansehen|Assistir vídeos|Смотреть видео
383|Complete|완료|達成|已完成|已完成|Terminé|Completado|Erledigt|Concluído|Выполнено
420|Normal|일반|ノーマル|普通|普通|Commun|Común|Gewöhnlich|Comum|Обычный
421|Magic|매직|マジック|魔法|魔法|Magique|Mágico|Magisch|Mágico|Магический
422|Rare|레어|レア|稀有|稀有|Rare|Raro|Selten|Raro|Редкий
423|Unique|유니크|ユニーク|独特|獨特|Unique|Único|Einzigartig|Único|Уникальный
424|Legend|전설|レジェンド|传说|傳說|Légendaire|Legendario|Legendär|Lendário|Легендарный
492|Monster Slayer|몬스터 학살자|モンスタースレイヤー|怪物杀手|怪物殺手|Tueur de monstres|Cazamonstruos|Monsterjäger|Matador de monstros|Истребитель монстров
493|Conqueror|정복자|征服者|征服者|征服者|Conquérant|Conquistador|Eroberer|Conquistador|Покоритель
508|Resistance|저항|耐性|抗性|抗性|Résistance|Resistencia|Widerstand|Resistência|Сопротивление
526|Damage|공격력|攻撃力|攻击|攻擊|Dégâts|Daño|Schaden|Dano|Урон
527|Defense|방어력|防御力|防御|防禦|Défense|Defensa|Verteidigung|Defesa|Защита
528|HP|체력|HP|生命|生命|PV|PV|LP|PV|ОЗ
529|Critical Chance|치명타 확률|クリティカル率|暴击率|暴擊率|Chance critique|Prob. crítica|Krit. Chance|Chance crítica|Шанс крита
530|Critical Damage|치명타 피해|クリティカルダメージ|暴击伤害|暴擊傷害|Dégâts critiques|Daño crítico|Krit. Schaden|Dano crítico|Крит. урон
544|Upgrade|강화|強化|强化|強化|Amélioration|Mejora|Verbessern|Melhoria|Улучшение
621|s|초|秒|秒|秒|s|s|s|s|с
638| place|위|位|名|名|e|.º|.|º|-е место
709|Ancient|고대|エンシェント|远古|遠古|Antique|Ancestral|Uralt|Ancestral|Древний
710|Mythic|신화|ミシック|神话|神話|Mythique|Mítico|Mythisch|Mítico|Мифический
711|Accuracy|명중|命中|命中|命中|Précision|Precisión|Treffsicherheit|Precisão|Меткость
714|Total Power|전투력|戦闘力|战斗力|戰鬥力|Puissance totale|Poder total|Gesamtkraft|Poder total|Общая сила
715|Weight|무게|重量|重量|重量|Poids|Peso|Gewicht|Peso|Вес
717|Magic Accuracy|마법 명중|魔法命中|魔法命中|魔法命中|Précision magique|Precisión mágica|Magische Treffsicherheit|Precisão mágica|Магическая меткость
718|Damage Reduction|피해 감소|ダメージ軽減|伤害减免|傷害減免|Réduction des dégâts|Reducción de daño|Schadensminderung|Redução de dano|Снижение урона
719|Potion|포션|ポーション|药水|藥水|Potion|Poción|Trank|Poção|Зелье
829|Attack|공격|攻撃|攻击|攻擊|Attaque|Ataque|Angriff|Ataque|Атака
857|Totem|토템|トーテム|图腾|圖騰|Totem|Tótem|Totem|Totem|Тотем
870|Strength|힘|力|力量|力量|Force|Fuerza|Stärke|Força|Сила
871|Dexterity|민첩|器用さ|敏捷|敏捷|Dextérité|Destreza|Geschick|Destreza|Ловкость
872|Intelligence|지능|知力|智力|智力|Intelligence|Inteligencia|Intelligenz|Inteligência|Интеллект
873|Vitality|체력 강화|体力|体质|體質|Vitalité|Vitalidad|Vitalität|Vitalidade|Живучесть
876|Charm|부적|お守り|护身符|護身符|Charme|Amuleto|Glücksbringer|Amuleto|Оберег
883|Skill Charge|스킬 충전|スキルチャージ|技能充能|技能充能|Recharge des compétences|Carga de habilidad|Fertigkeitsladung|Carga de habilidade|Зарядка навыков
919|Damage Reduction|피해 감소|ダメージ軽減|伤害减免|傷害減免|Réduction des dégâts|Reducción de daño|Schadensminderung|Redução de dano|Снижение урона
923|Please sign in to the games service first.|먼저 게임 서비스에 로그인하세요.|先にゲームサービスにサインインしてください。|请先登录游戏服务。|請先登入遊戲服務。|Connectez-vous d'abord au service de jeux.|Inicia sesión primero en el servicio de juegos.|Melde dich zuerst beim Spieledienst an.|Entre primeiro no serviço de jogos.|Сначала войдите в игровой сервис.
931|Anti-Magic|마법 저항|魔法耐性|魔法抗性|魔法抗性|Anti-magie|Antimagia|Antimagie|Antimagia|Антимагия
1019|Adventure|모험|冒険|冒险|冒險|Aventure|Aventura|Abenteuer|Aventura|Приключение
1020|Wanderer|방랑자|放浪者|流浪者|流浪者|Vagabond|Errante|Wanderer|Andarilho|Странник
1021|Scout|정찰병|斥候|斥候|斥候|Éclaireur|Explorador|Späher|Batedor|Разведчик
1022|Ranger|레인저|レンジャー|游侠|遊俠|Rôdeur|Montaraz|Waldläufer|Patrulheiro|Следопыт
1023|Pathfinder|길잡이|道先案内人|开路者|開路者|Pionnier|Guía|Pfadfinder|Desbravador|Проводник
1024|Explorer|탐험가|探検家|探险家|探險家|Explorateur|Aventurero|Entdecker|Explorador|Исследователь
1025|Voyager|항해자|航海者|远航者|遠航者|Voyageur|Viajero|Weltreisender|Viajante|Путешественник
1026|Veteran|베테랑|ベテラン|老手|老手|Vétéran|Veterano|Veteran|Veterano|Ветеран
1027|Master|마스터|マスター|大师|大師|Maître|Maestro|Meister|Mestre|Мастер
1085|Double Gold|골드 2배|ゴールド2倍|双倍金币|雙倍金幣|Or doublé|Oro doble|Doppeltes Gold|Ouro em dobro|Двойное золото
1101|Flame Burst|화염 폭발|フレイムバースト|烈焰爆发|烈焰爆發|Explosion de flammes|Estallido de llamas|Flammenstoß|Explosão de chamas|Огненный взрыв
1102|Frost Nova|서리 폭발|フロストノヴァ|冰霜新星|冰霜新星|Nova de givre|Nova de escarcha|Frostnova|Nova de gelo|Ледяная звезда
1103|Thunder Strike|번개 강타|サンダーストライク|雷霆一击|雷霆一擊|Frappe de foudre|Golpe de trueno|Donnerschlag|Golpe trovão|Удар грома
1104|Whirlwind|회오리|旋風|旋风|旋風|Tourbillon|Torbellino|Wirbelwind|Redemoinho|Вихрь
1105|Shadow Slash|그림자 베기|シャドウスラッシュ|暗影斩|暗影斬|Taille de l'ombre|Tajo sombrío|Schattenhieb|Corte sombrio|Теневой удар
1106|Holy Light|성스러운 빛|聖なる光|圣光|聖光|Lumière sacrée|Luz sagrada|Heiliges Licht|Luz sagrada|Святой свет
1107|Venom Spray|독 뿌리기|毒霧|毒雾|毒霧|Jet de venin|Rocío venenoso|Giftnebel|Jato de veneno|Ядовитый туман
1108|Earthquake|지진|地震|地震|地震|Séisme|Terremoto|Erdbeben|Terremoto|Землетрясение
1109|Wind Blade|바람의 칼날|風の刃|风之刃|風之刃|Lame du vent|Hoja de viento|Windschneide|Lâmina do vento|Клинок ветра
1110|Dragon Breath|용의 숨결|ドラゴンブレス|龙息|龍息|Souffle du dragon|Aliento de dragón|Drachenatem|Sopro do dragão|Дыхание дракона
2001|OK|확인|OK|确定|確定|OK|Aceptar|OK|OK|ОК
2002|Cancel|취소|キャンセル|取消|取消|Annuler|Cancelar|Abbrechen|Cancelar|Отмена
2003|Back|뒤로|戻る|返回|返回|Retour|Atrás|Zurück|Voltar|Назад
2004|Settings|설정|設定|设置|設定|Paramètres|Ajustes|Einstellungen|Configurações|Настройки
2005|Music|음악|音楽|音乐|音樂|Musique|Música|Musik|Música|Музыка
2006|Sound Effects|효과음|効果音|音效|音效|Effets sonores|Efectos de sonido|Soundeffekte|Efeitos sonoros|Звуковые эффекты
2007|Language|언어|言語|语言|語言|Langue|Idioma|Sprache|Idioma|Язык
2008|Equip|장착|装備|装备|裝備|Équiper|Equipar|Ausrüsten|Equipar|Надеть
2009|Upgrade|강화|強化|强化|強化|Améliorer|Mejorar|Verbessern|Melhorar|Улучшить
2010|Sell|판매|売却|出售|出售|Vendre|Vender|Verkaufen|Vender|Продать
2011|Break|분해|分解|分解|分解|Briser|Romper|Zerlegen|Quebrar|Разобрать
2012|Lock|잠금|ロック|锁定|鎖定|Verrouiller|Bloquear|Sperren|Bloquear|Забло&shy;кировать
2013|Unlock|잠금 해제|ロック解除|解锁|解鎖|Déverrouiller|Desbloquear|Entsperren|Desbloquear|Разбло&shy;кировать
2014|Weapons|무기|武器|武器|武器|Armes|Armas|Waffen|Armas|Оружие
2015|Artifacts|유물|遺物|神器|神器|Artefacts|Artefactos|Artefakte|Artefatos|Артефакты
2016|Shop|상점|ショップ|商店|商店|Boutique|Tienda|Laden|Loja|Магазин
2017|Quests|퀘스트|クエスト|任务|任務|Quêtes|Misiones|Aufträge|Missões|Задания
2018|Mine|광산|鉱山|矿山|礦山|Mine|Mina|Mine|Mina|Шахта
2019|Heroes|영웅|ヒーロー|英雄|英雄|Héros|Héroes|Helden|Heróis|Герои
2020|Collection|도감|図鑑|图鉴|圖鑑|Collection|Colección|Sammlung|Coleção|Коллекция
2021|Equipment|장비|装備品|装备品|裝備品|Équipement|Equipo|Ausrüstung|Equip.|Снаряжение
2022|Pause|일시 정지|一時停止|暂停|暫停|Pause|Pausa|Pause|Pausa|Пауза
2023|Resume|계속하기|再開|继续|繼續|Reprendre|Continuar|Fortsetzen|Continuar|Продолжить
2024|Restart|다시 시작|リスタート|重新开始|重新開始|Recommencer|Reiniciar|Neu starten|Reiniciar|Заново
2025|Lobby|로비|ロビー|大厅|大廳|Accueil|Vestíbulo|Lobby|Saguão|Лобби
2026|Next Stage|다음 스테이지|次のステージ|下一关|下一關|Niveau suivant|Siguiente fase|Nächste Stufe|Próxima fase|Следующий этап
2027|Stage Failed|스테이지 실패|ステージ失敗|关卡失败|關卡失敗|Niveau échoué|Fase fallida|Stufe verloren|Fase perdida|Этап провален
2028|Triple Reward|보상 3배|報酬3倍|三倍奖励|三倍獎勵|Récompense triple|Recompensa triple|Dreifache Belohnung|Recompensa tripla|Тройная награда
2029|Claim|받기|受け取る|领取|領取|Récupérer|Reclamar|Abholen|Resgatar|Забрать
2030|Not enough gems|보석 부족|宝石不足|宝石不足|寶石不足|Pas assez de gemmes|Gemas insuficientes|Nicht genug Edelsteine|Gemas insuficientes|Недостаточно самоцветов
2031|Gold|골드|ゴールド|金币|金幣|Or|Oro|Gold|Ouro|Золото
2032|Gems|보석|宝石|宝石|寶石|Gemmes|Gemas|Edelsteine|Gemas|Самоцветы
2033|Boss Coins|보스 코인|ボスコイン|首领币|首領幣|Pièces de boss|Monedas de jefe|Bossmünzen|Moedas de chefe|Монеты босса
2034|Silver Key|은 열쇠|銀の鍵|银钥匙|銀鑰匙|Clé d'argent|Llave de plata|Silberschlüssel|Chave de prata|Серебряный ключ
2035|Gold Key|금 열쇠|金の鍵|金钥匙|金鑰匙|Clé d'or|Llave de oro|Goldschlüssel|Chave de ouro|Золотой ключ
2036|Scroll|주문서|巻物|卷轴|卷軸|Parchemin|Pergamino|Schriftrolle|Pergaminho|Свиток
2037|Tickets|입장권|チケット|门票|門票|Tickets|Entradas|Tickets|Ingressos|Билеты
2038|Check-in|출석 체크|出席チェック|签到|簽到|Présence|Asistencia|Anwesenheit|Presença|Отметка
2039|Loading...|불러오는 중...|読み込み中...|加载中...|載入中...|Chargement...|Cargando...|Wird geladen...|Carregando...|Загрузка...
2040|Auto|자동|オート|自动|自動|Auto|Auto|Auto|Auto|Авто
2041|Level|레벨|レベル|等级|等級|Niveau|Nivel|Stufe|Nível|Уровень
2042|MAX|최대|最大|最大|最大|MAX|MÁX|MAX|MÁX|МАКС
2043|Free|무료|無料|免费|免費|Gratuit|Gratis|Gratis|Grátis|Бесплатно
2044|Watch a video|영상 보기|動画を見る|观看视频|觀看影片|Regarder une vidéo|Ver un vídeo|Video ansehen|Assistir a um vídeo|Посмотреть видео
2045|Buy|구매|購入|购买|購買|Acheter|Comprar|Kaufen|Comprar|Купить
2046|Select|선택|選択|选择|選擇|Choisir|Elegir|Wählen|Escolher|Выбрать
2047|Owned|보유|所持|已拥有|已擁有|Possédé|Obtenido|Im Besitz|Obtido|Есть
2048|Price|가격|価格|价格|價格|Prix|Precio|Preis|Preço|Цена
2049|Merge|합성|合成|合成|合成|Fusionner|Fusionar|Verschmelzen|Fundir|Слияние
2050|Draw x10|10회 뽑기|10連ガチャ|十连抽|十連抽|Tirage x10|Invocar x10|10x ziehen|Sorteio x10|Призыв x10
2051|Confirm|확정|決定|确认|確認|Confirmer|Confirmar|Bestätigen|Confirmar|Подтвердить
2052|Quit the game?|게임을 종료할까요?|ゲームを終了しますか？|要退出游戏吗？|要退出遊戲嗎？|Quitter le jeu ?|¿Salir del juego?|Spiel beenden?|Sair do jogo?|Выйти из игры?
2053|Yes|예|はい|是|是|Oui|Sí|Ja|Sim|Да
2054|No|아니요|いいえ|否|否|Non|No|Nein|Não|Нет
2055|Chapter|챕터|チャプター|章节|章節|Chapitre|Capítulo|Kapitel|Capítulo|Глава
2056|Collect|수령|回収|收取|收取|Récolter|Recoger|Einsammeln|Coletar|Собрать
2057|Time left|남은 시간|残り時間|剩余时间|剩餘時間|Temps restant|Tiempo restante|Restzeit|Tempo restante|Осталось времени
2058|Skills|스킬|スキル|技能|技能|Compétences|Habilidades|Fertigkeiten|Habilidades|Навыки
2059|Pets|펫|ペット|宠物|寵物|Familiers|Mascotas|Begleiter|Mascotes|Питомцы
2060|Skins|스킨|スキン|皮肤|造型|Tenues|Aspectos|Skins|Visuais|Облики
2061|Totems|토템|トーテム|图腾|圖騰|Totems|Tótems|Totems|Totens|Тотемы
2062|Adventurer Gear|모험가 장비|冒険者装備|冒险者装备|冒險者裝備|Équipement d'aventurier|Equipo de aventurero|Abenteurer&shy;ausrüstung|Equipamento de aventureiro|Снаряжение искателя
2063|Charms|부적|お守り|护身符|護身符|Charmes|Amuletos|Glücksbringer|Amuletos|Обереги
2064|Potions|포션|ポーション|药水|藥水|Potions|Pociones|Tränke|Poções|Зелья
2065|Potion Strength|포션 회복량|ポーション回復量|药水效果|藥水效果|Puissance des potions|Potencia de pociones|Trankstärke|Força das poções|Сила зелий
2066|Mine Capacity|광산 용량|鉱山の容量|矿山容量|礦山容量|Capacité de la mine|Capacidad de la mina|Minenkapazität|Capacidade da mina|Вместимость шахты
2067|Mine Speed|광산 속도|鉱山の速度|矿山速度|礦山速度|Vitesse de la mine|Velocidad de la mina|Minentempo|Velocidade da mina|Скорость шахты
2068|Reward|보상|報酬|奖励|獎勵|Récompense|Recompensa|Belohnung|Recompensa|Награда
2069|Coupon|쿠폰|クーポン|兑换码|兌換碼|Coupon|Cupón|Gutschein|Cupom|Купон
2070|Enter a coupon code|쿠폰 코드를 입력하세요|クーポンコードを入力|请输入兑换码|請輸入兌換碼|Saisissez un code|Introduce un código|Gutscheincode eingeben|Digite um código|Введите код купона
2071|Sign in|로그인|サインイン|登录|登入|Se connecter|Iniciar sesión|Anmelden|Entrar|Войти
2072|Leaderboard|순위표|ランキング|排行榜|排行榜|Classement|Clasificación|Bestenliste|Classificação|Таблица лидеров
2073|Achievements|업적|実績|成就|成就|Succès|Logros|Erfolge|Conquistas|Достижения
2074|Cloud Save|클라우드 저장|クラウドセーブ|云存档|雲端存檔|Sauvegarde en ligne|Guardado en la nube|Cloud-Speicher|Salvar na nuvem|Облачное сохранение
2075|Cloud Load|클라우드 불러오기|クラウドロード|读取云存档|讀取雲端存檔|Charger en ligne|Cargar de la nube|Aus der Cloud laden|Carregar da nuvem|Загрузка из облака
2076|Day|일차|日目|天|天|Jour|Día|Tag|Dia|День
2077|Speed|속도|速度|速度|速度|Vitesse|Velocidad|Tempo|Velocidade|Скорость
2078|Camera|카메라|カメラ|镜头|鏡頭|Caméra|Cámara|Kamera|Câmera|Камера
2079|Auto Potion|자동 포션|自動ポーション|自动药水|自動藥水|Potion auto|Poción automática|Auto-Trank|Poção automática|Автозелье
2080|Screen Shake|화면 흔들림|画面の揺れ|屏幕震动|螢幕震動|Tremblement d'écran|Vibración de pantalla|Bildschirmwackeln|Tremor de tela|Тряска экрана
2081|Health Bar|체력 바|HPバー|血条|血條|Barre de vie|Barra de vida|Lebensleiste|Barra de vida|Полоса здоровья
2082|High Quality|고품질|高画質|高画质|高畫質|Haute qualité|Alta calidad|Hohe Qualität|Alta qualidade|Высокое качество
2083|Time|시간|タイム|时间|時間|Temps|Tiempo|Zeit|Tempo|Время
2084|Repeat x10|10회 반복|10回リピート|重复10次|重複10次|Répéter x10|Repetir x10|10x wiederholen|Repetir x10|Повтор x10
2085|Sweep|소탕|掃討|扫荡|掃蕩|Balayage|Barrido|Schnell&shy;durchlauf|Varredura|Зачистка
2300|Fast draw reveal|빠른 뽑기 연출|高速ガチャ演出|快速抽取展示|快速抽取展示|Tirage rapide|Revelado rápido|Schnelle Ziehung|Revelação rápida|Быстрое открытие
2301|Banner|배너|バナー|横幅广告|橫幅廣告|Bannière|Banner|Banner|Banner|Баннер
2302|Wide camera|와이드 카메라|ワイドカメラ|广角镜头|廣角鏡頭|Caméra large|Cámara amplia|Weitwinkelkamera|Câmera ampla|Широкая камера
2303|Frame rate|프레임 속도|フレームレート|帧率|幀率|Images par seconde|Fotogramas por segundo|Bildrate|Taxa de quadros|Частота кадров
2304|Credits|제작진|クレジット|制作人员|製作人員|Crédits|Créditos|Mitwirkende|Créditos|Авторы
2305|Enjoying the game?|게임이 즐거우신가요?|ゲームを楽しんでいますか？|喜欢这款游戏吗？|喜歡這款遊戲嗎？|Vous aimez le jeu ?|¿Te gusta el juego?|Gefällt dir das Spiel?|Está gostando do jogo?|Нравится игра?
2306|A short review helps other players find us.|짧은 리뷰는 다른 플레이어가 저희 게임을 찾는 데 큰 도움이 됩니다.|短いレビューがほかのプレイヤーの助けになります。|一条简短的评价能帮助其他玩家发现我们。|一則簡短的評價能幫助其他玩家發現我們。|Un petit avis aide d'autres joueurs à nous trouver.|Una breve reseña ayuda a otros jugadores a encontrarnos.|Eine kurze Bewertung hilft anderen Spielern uns zu finden.|Uma breve avaliação ajuda outros jogadores a nos encontrar.|Короткий отзыв поможет другим игрокам найти нас.
2307|Rate|평가하기|評価する|去评价|去評價|Noter|Valorar|Bewerten|Avaliar|Оценить
2308|Not now|나중에|あとで|以后再说|以後再說|Plus tard|Ahora no|Später|Agora não|Не сейчас
2309|Replace the cloud copy with this device's progress?|클라우드 데이터를 이 기기의 진행 상황으로 바꿀까요?|クラウドのデータをこの端末の進行状況で上書きしますか？|要用本设备的进度覆盖云端存档吗？|要用本裝置的進度覆蓋雲端存檔嗎？|Remplacer la copie en ligne par la progression de cet appareil ?|¿Reemplazar la copia en la nube con el progreso de este dispositivo?|Die Cloud-Kopie durch den Fortschritt dieses Geräts ersetzen?|Substituir a cópia na nuvem pelo progresso deste dispositivo?|Заменить облачную копию прогрессом с этого устройства?
2310|Replace this device's progress with the cloud copy?|이 기기의 진행 상황을 클라우드 데이터로 바꿀까요?|この端末の進行状況をクラウドのデータで上書きしますか？|要用云端存档覆盖本设备的进度吗？|要用雲端存檔覆蓋本裝置的進度嗎？|Remplacer la progression de cet appareil par la copie en ligne ?|¿Reemplazar el progreso de este dispositivo con la copia en la nube?|Den Fortschritt dieses Geräts durch die Cloud-Kopie ersetzen?|Substituir o progresso deste dispositivo pela cópia na nuvem?|Заменить прогресс на этом устройстве облачной копией?
2311|Cloud save complete|클라우드 저장 완료|クラウド保存完了|云端保存完成|雲端儲存完成|Sauvegarde en ligne terminée|Guardado en la nube completado|Cloud-Speicherung abgeschlossen|Salvamento na nuvem concluído|Сохранение в облако завершено
2312|Cloud load complete|클라우드 불러오기 완료|クラウド読み込み完了|云端读取完成|雲端讀取完成|Chargement en ligne terminé|Carga desde la nube completada|Laden aus der Cloud abgeschlossen|Carregamento da nuvem concluído|Загрузка из облака завершена
2313|No cloud save found|클라우드 저장 데이터가 없습니다|クラウドにセーブデータがありません|云端没有存档|雲端沒有存檔|Aucune sauvegarde en ligne|No hay datos guardados en la nube|Keine Cloud-Speicherung gefunden|Nenhum salvamento na nuvem|Облачное сохранение не найдено
2314|Progress restored|진행 상황 복구됨|進行状況を復元しました|进度已恢复|進度已恢復|Progression restaurée|Progreso restaurado|Fortschritt wiederhergestellt|Progresso restaurado|Прогресс восстановлен
2315|Your saved progress could not be read so it was brought back from the most recent backup. Anything done after that backup may be missing.|저장된 진행 상황을 읽을 수 없어 가장 최근 백업에서 복구했습니다. 백업 이후의 진행은 사라졌을 수 있습니다.|保存された進行状況を読み込めなかったため、最新のバックアップから復元しました。バックアップ以降の進行は失われている可能性があります。|无法读取已保存的进度，已从最近的备份中恢复。备份之后的进度可能会丢失。|無法讀取已儲存的進度，已從最近的備份中恢復。備份之後的進度可能會遺失。|Votre progression n'a pas pu être lue : elle a été restaurée depuis la dernière sauvegarde. Ce qui a été fait après cette sauvegarde peut manquer.|No se pudo leer tu progreso guardado así que se recuperó de la copia de seguridad más reciente. Lo hecho después de esa copia puede faltar.|Dein gespeicherter Fortschritt war nicht lesbar und wurde aus der letzten Sicherung wiederhergestellt. Was danach geschah kann fehlen.|Não foi possível ler seu progresso salvo então ele foi recuperado do backup mais recente. O que foi feito depois desse backup pode estar faltando.|Сохранённый прогресс не удалось прочитать и он восстановлен из последней резервной копии. Всё сделанное после неё может быть утрачено.
2316|New game started|새 게임 시작됨|新しいゲームを開始しました|已开始新游戏|已開始新遊戲|Nouvelle partie commencée|Nueva partida iniciada|Neues Spiel gestartet|Novo jogo iniciado|Начата новая игра
2317|Your saved progress could not be read and no backup was usable so a new game was started.|저장된 진행 상황을 읽을 수 없고 사용할 수 있는 백업도 없어 새 게임을 시작했습니다.|保存された進行状況を読み込めず、使えるバックアップもなかったため、新しいゲームを開始しました。|无法读取已保存的进度，也没有可用的备份，因此已开始新游戏。|無法讀取已儲存的進度，也沒有可用的備份，因此已開始新遊戲。|Votre progression n'a pas pu être lue et aucune sauvegarde n'était utilisable : une nouvelle partie a commencé.|No se pudo leer tu progreso guardado y ninguna copia de seguridad era válida así que empezó una nueva partida.|Dein gespeicherter Fortschritt war nicht lesbar und keine Sicherung war brauchbar. Darum wurde ein neues Spiel gestartet.|Não foi possível ler seu progresso salvo e nenhum backup estava utilizável então um novo jogo foi iniciado.|Сохранённый прогресс не удалось прочитать и пригодной резервной копии не нашлось. Поэтому начата новая игра.
2390|The game could not be saved because the disk is full. Play goes on and the next save tries again.|디스크가 가득 차서 게임을 저장하지 못했습니다. 게임은 계속되며 다음 저장 때 다시 시도합니다.|ディスクがいっぱいのためゲームを保存できませんでした。ゲームは続行し、次の保存で再試行します。|磁盘已满，无法保存游戏。游戏将继续，下次保存时会再次尝试。|磁碟已滿，無法儲存遊戲。遊戲將繼續，下次儲存時會再次嘗試。|La partie n'a pas pu être sauvegardée car le disque est plein. Le jeu continue et la prochaine sauvegarde réessaiera.|No se pudo guardar la partida porque el disco está lleno. El juego continúa y el próximo guardado lo volverá a intentar.|Das Spiel konnte nicht gespeichert werden da der Datenträger voll ist. Es geht weiter und beim nächsten Speichern wird es erneut versucht.|Não foi possível salvar o jogo porque o disco está cheio. O jogo continua e o próximo salvamento tentará de novo.|Не удалось сохранить игру: диск заполнен. Игра продолжается и при следующем сохранении будет новая попытка.
2391|The game could not be saved because the save folder cannot be written to. Play goes on and the next save tries again.|저장 폴더에 쓸 수 없어 게임을 저장하지 못했습니다. 게임은 계속되며 다음 저장 때 다시 시도합니다.|保存フォルダに書き込めないためゲームを保存できませんでした。ゲームは続行し、次の保存で再試行します。|无法写入存档文件夹，游戏未能保存。游戏将继续，下次保存时会再次尝试。|無法寫入存檔資料夾，遊戲未能儲存。遊戲將繼續，下次儲存時會再次嘗試。|La partie n'a pas pu être sauvegardée car le dossier de sauvegarde est protégé en écriture. Le jeu continue et la prochaine sauvegarde réessaiera.|No se pudo guardar la partida porque no se puede escribir en la carpeta de guardado. El juego continúa y el próximo guardado lo volverá a intentar.|Das Spiel konnte nicht gespeichert werden da der Speicherordner schreibgeschützt ist. Es geht weiter und beim nächsten Speichern wird es erneut versucht.|Não foi possível salvar o jogo porque a pasta de salvamento não pode ser gravada. O jogo continua e o próximo salvamento tentará de novo.|Не удалось сохранить игру: в папку сохранений нельзя записывать. Игра продолжается и при следующем сохранении будет новая попытка.
2392|The game could not be saved because the disk reported a read or write error. Play goes on and the next save tries again.|디스크 읽기 또는 쓰기 오류로 게임을 저장하지 못했습니다. 게임은 계속되며 다음 저장 때 다시 시도합니다.|ディスクの読み書きエラーのためゲームを保存できませんでした。ゲームは続行し、次の保存で再試行します。|磁盘读写错误，游戏未能保存。游戏将继续，下次保存时会再次尝试。|磁碟讀寫錯誤，遊戲未能儲存。遊戲將繼續，下次儲存時會再次嘗試。|La partie n'a pas pu être sauvegardée car le disque a signalé une erreur de lecture ou d'écriture. Le jeu continue et la prochaine sauvegarde réessaiera.|No se pudo guardar la partida porque el disco informó de un error de lectura o escritura. El juego continúa y el próximo guardado lo volverá a intentar.|Das Spiel konnte nicht gespeichert werden da der Datenträger einen Lese- oder Schreibfehler meldete. Es geht weiter und beim nächsten Speichern wird es erneut versucht.|Não foi possível salvar o jogo porque o disco relatou um erro de leitura ou gravação. O jogo continua e o próximo salvamento tentará de novo.|Не удалось сохранить игру: ошибка чтения или записи диска. Игра продолжается и при следующем сохранении будет новая попытка.
2393|The game could not be saved because the save file is damaged. Play goes on and the next save tries again.|저장 파일이 손상되어 게임을 저장하지 못했습니다. 게임은 계속되며 다음 저장 때 다시 시도합니다.|セーブファイルが壊れているためゲームを保存できませんでした。ゲームは続行し、次の保存で再試行します。|存档文件已损坏，游戏未能保存。游戏将继续，下次保存时会再次尝试。|存檔檔案已損壞，遊戲未能儲存。遊戲將繼續，下次儲存時會再次嘗試。|La partie n'a pas pu être sauvegardée car le fichier de sauvegarde est endommagé. Le jeu continue et la prochaine sauvegarde réessaiera.|No se pudo guardar la partida porque el archivo de guardado está dañado. El juego continúa y el próximo guardado lo volverá a intentar.|Das Spiel konnte nicht gespeichert werden da die Speicherdatei beschädigt ist. Es geht weiter und beim nächsten Speichern wird es erneut versucht.|Não foi possível salvar o jogo porque o arquivo de salvamento está danificado. O jogo continua e o próximo salvamento tentará de novo.|Не удалось сохранить игру: файл сохранения повреждён. Игра продолжается и при следующем сохранении будет новая попытка.
2394|The game could not be saved. Play goes on and the next save tries again.|게임을 저장하지 못했습니다. 게임은 계속되며 다음 저장 때 다시 시도합니다.|ゲームを保存できませんでした。ゲームは続行し、次の保存で再試行します。|游戏未能保存。游戏将继续，下次保存时会再次尝试。|遊戲未能儲存。遊戲將繼續，下次儲存時會再次嘗試。|La partie n'a pas pu être sauvegardée. Le jeu continue et la prochaine sauvegarde réessaiera.|No se pudo guardar la partida. El juego continúa y el próximo guardado lo volverá a intentar.|Das Spiel konnte nicht gespeichert werden. Es geht weiter und beim nächsten Speichern wird es erneut versucht.|Não foi possível salvar o jogo. O jogo continua e o próximo salvamento tentará de novo.|Не удалось сохранить игру. Игра продолжается и при следующем сохранении будет новая попытка.
2318|Gift|선물|ギフト|礼物|禮物|Cadeau|Regalo|Geschenk|Presente|Подарок
2319|PLAY|플레이|プレイ|开始|開始|JOUER|JUGAR|SPIELEN|JOGAR|ИГРАТЬ
2320|Stats|능력치|ステータス|属性|屬性|Stats|Estadísticas|Werte|Atributos|Параметры
2321|Event|이벤트|イベント|活动|活動|Événement|Evento|Event|Evento|Событие
2322|Thank you for playing!|플레이해 주셔서 감사합니다!|遊んでくれてありがとう！|感谢您的游玩！|感謝您的遊玩！|Merci d'avoir joué !|¡Gracias por jugar!|Danke fürs Spielen!|Obrigado por jogar!|Спасибо за игру!
2323|Made by the Dawnforge team|Dawnforge 팀 제작|制作：Dawnforge チーム|制作：Dawnforge 团队|製作：Dawnforge 團隊|Créé par l'équipe Dawnforge|Creado por el equipo de Dawnforge|Ein Spiel des Dawnforge-Teams|Feito pela equipe Dawnforge|Создано командой Dawnforge
2324|More|더보기|その他|更多|更多|Plus|Más|Mehr|Mais|Ещё
2325|Video channel|영상 채널|動画チャンネル|视频频道|影片頻道|Chaîne vidéo|Canal de vídeo|Videokanal|Canal de vídeo|Видеоканал
2326|The clock went back. Timers were kept as they were.|기기 시계가 과거로 돌아갔습니다. 타이머는 그대로 유지됩니다.|端末の時計が戻りました。タイマーはそのまま保持されます。|设备时钟被调回了。计时器保持不变。|裝置時鐘被調回了。計時器保持不變。|L'horloge a reculé. Les minuteurs sont restés tels quels.|El reloj retrocedió. Los temporizadores se mantuvieron igual.|Die Uhr wurde zurückgestellt. Die Timer bleiben unverändert.|O relógio voltou. Os temporizadores foram mantidos como estavam.|Часы были переведены назад. Таймеры остались без изменений.
2700|Draw|뽑기|ガチャ|抽取|抽取|Tirer|Sacar|Ziehen|Sortear|Призыв
2701|Items|아이템|アイテム|道具|道具|Objets|Objetos|Gegenstände|Itens|Предметы
2702|Exchange|교환|交換|兑换|兌換|Échange|Canje|Tausch|Troca|Обмен
2703|Full|가득|満タン|已满|已滿|Plein|Lleno|Voll|Cheio|Полно
2704|Odds|확률|確率|概率|機率|Chances|Probab.|Chancen|Chances|Шансы
2705|New weapon!|새 무기!|新しい武器!|新武器!|新武器!|Nouvelle arme !|¡Nueva arma!|Neue Waffe!|Nova arma!|Новое оружие!
2706|New artifact!|새 유물!|新しい遺物!|新神器!|新神器!|Nouvel artefact !|¡Nuevo artefacto!|Neues Artefakt!|Novo artefato!|Новый артефакт!
2707|To weapons|무기로|武器へ|前往武器|前往武器|Vers les armes|A las armas|Zu den Waffen|Ver armas|К оружию
2708|To artifacts|유물로|遺物へ|前往神器|前往神器|Vers les artefacts|A los artefactos|Zu Artefakten|Ver artefatos|К артефактам
2709|Buy a potion|포션 구매|ポーション購入|购买药水|購買藥水|Acheter une potion|Comprar poción|Trank kaufen|Comprar poção|Купить зелье
2710|Refill to full|가득 채우기|満タンにする|补满|補滿|Remplir|Rellenar|Auffüllen|Encher|Пополнить
2711|Boss raid tickets|보스 레이드 입장권|ボスレイドチケット|首领突袭门票|首領突襲門票|Tickets de raid|Boletos de jefe|Boss-Tickets|Bilhetes de chefe|Билеты рейда
2712|Free gems|무료 보석|無料の宝石|免费宝石|免費寶石|Gemmes gratuites|Gemas gratis|Gratis-Edelsteine|Gemas grátis|Бесплатные самоцветы
2713|Gold for gems|보석으로 골드|宝石でゴールド|宝石换金币|寶石換金幣|De l'or contre des gemmes|Oro por gemas|Gold für Edelsteine|Ouro por gemas|Золото за самоцветы
2714|Keys|열쇠|鍵|钥匙|鑰匙|Clés|Llaves|Schlüssel|Chaves|Ключи
2715|Scrolls|주문서|巻物|卷轴|卷軸|Parchemins|Pergaminos|Schriftrollen|Pergaminhos|Свитки
2327|Grow stronger and try again|더 강해져서 다시 도전하세요|強くなって再挑戦しよう|变强后再来挑战|變強後再來挑戰|Devenez plus fort et réessayez|Hazte más fuerte y vuelve a intentarlo|Werde stärker und versuch es erneut|Fique mais forte e tente de novo|Станьте сильнее и попробуйте снова
2600|Not enough gold.|골드가 부족합니다.|ゴールドが足りません。|金币不足。|金幣不足。|Pas assez d'or.|No tienes suficiente oro.|Nicht genug Gold.|Ouro insuficiente.|Недостаточно золота.
2601|Not enough boss coins.|보스 코인이 부족합니다.|ボスコインが足りません。|首领币不足。|首領幣不足。|Pas assez de pièces de boss.|No tienes suficientes monedas de jefe.|Nicht genug Bossmünzen.|Moedas de chefe insuficientes.|Недостаточно монет босса.
2602|This is already the highest level.|이미 최고 레벨입니다.|すでに最大レベルです。|已达到最高等级。|已達到最高等級。|C'est déjà le niveau maximum.|Ya está en el nivel máximo.|Das ist bereits die höchste Stufe.|Já está no nível máximo.|Это уже максимальный уровень.
2603|The equipped weapon cannot be sold or broken.|장착 중인 무기는 판매하거나 분해할 수 없습니다.|装備中の武器は売却も分解もできません。|装备中的武器无法出售或分解。|裝備中的武器無法出售或分解。|L'arme équipée ne peut être ni vendue ni brisée.|El arma equipada no se puede vender ni romper.|Die ausgerüstete Waffe kann nicht verkauft oder zerlegt werden.|A arma equipada não pode ser vendida nem quebrada.|Экипированное оружие нельзя продать или разобрать.
2604|Unlock this weapon first.|먼저 이 무기의 잠금을 해제하세요.|先にこの武器のロックを解除してください。|请先解锁这把武器。|請先解鎖這把武器。|Déverrouillez d'abord cette arme.|Desbloquea primero esta arma.|Entsperre zuerst diese Waffe.|Desbloqueie esta arma primeiro.|Сначала снимите блокировку с этого оружия.
2605|There is no weapon in this slot.|이 칸에는 무기가 없습니다.|この枠には武器がありません。|此栏位没有武器。|此欄位沒有武器。|Cet emplacement ne contient aucune arme.|No hay ningún arma en esta casilla.|In diesem Platz liegt keine Waffe.|Não há arma neste espaço.|В этой ячейке нет оружия.
2606|No other unlocked weapon of this grade.|이 등급의 잠기지 않은 다른 무기가 없습니다.|この等級のロックされていない武器はほかにありません。|没有其他未锁定的同品级武器。|沒有其他未鎖定的同品級武器。|Aucune autre arme déverrouillée de ce rang.|No hay otra arma desbloqueada de este grado.|Keine andere entsperrte Waffe dieser Stufe.|Nenhuma outra arma desbloqueada deste grau.|Нет другого незаблокированного оружия этого ранга.
2607|Your weapons changed. Check the amounts again.|무기 목록이 바뀌었습니다. 수량을 다시 확인하세요.|武器が変わりました。数量をもう一度確認してください。|武器已变化。请重新确认数量。|武器已變化。請重新確認數量。|Vos armes ont changé. Vérifiez à nouveau les montants.|Tus armas cambiaron. Revisa de nuevo las cantidades.|Deine Waffen haben sich geändert. Prüfe die Mengen erneut.|Suas armas mudaram. Confira os valores de novo.|Ваше оружие изменилось. Проверьте суммы ещё раз.
2608|Your progress could not be saved. Try again.|진행 상황을 저장하지 못했습니다. 다시 시도하세요.|進行状況を保存できませんでした。もう一度お試しください。|无法保存进度。请重试。|無法儲存進度。請重試。|Impossible d'enregistrer votre progression. Réessayez.|No se pudo guardar tu progreso. Inténtalo de nuevo.|Dein Fortschritt konnte nicht gespeichert werden. Versuche es erneut.|Não foi possível salvar seu progresso. Tente de novo.|Не удалось сохранить прогресс. Попробуйте ещё раз.
2609|This upgrade is not available.|이 강화는 사용할 수 없습니다.|この強化は利用できません。|此强化不可用。|此強化不可用。|Cette amélioration n'est pas disponible.|Esta mejora no está disponible.|Diese Verbesserung ist nicht verfügbar.|Esta melhoria não está disponível.|Это улучшение недоступно.
2610|Sell all|모두 판매|すべて売却|全部出售|全部出售|Tout vendre|Vender todo|Alle verkaufen|Vender tudo|Продать все
2611|Break all|모두 분해|すべて分解|全部分解|全部分解|Tout briser|Romper todo|Alle zerlegen|Quebrar tudo|Разобрать все
2612|Armor|방어구|防具|防具|防具|Armure|Armadura|Rüstung|Armadura|Броня
2613|This part of the workshop opens soon.|이 작업실 코너는 곧 열립니다.|この工房のコーナーはまもなく開きます。|工坊的这一区域即将开放。|工坊的這一區域即將開放。|Cette partie de l'atelier ouvre bientôt.|Esta parte del taller abrirá pronto.|Dieser Teil der Werkstatt öffnet bald.|Esta parte da oficina abre em breve.|Этот раздел мастерской скоро откроется.
2614|Magic Find|매직 파인드|マジックファインド|魔法寻宝|魔法尋寶|Découverte magique|Hallazgo mágico|Magiefund|Achado mágico|Поиск магии
2615|Gem upgrades|보석 강화|宝石強化|宝石强化|寶石強化|Améliorations en gemmes|Mejoras con gemas|Edelstein-Verbesserungen|Melhorias com gemas|Улучшения за самоцветы
2616|Boss coin upgrades|보스 코인 강화|ボスコイン強化|首领币强化|首領幣強化|Améliorations en pièces de boss|Mejoras con monedas de jefe|Bossmünzen-Verbesserungen|Melhorias com moedas de chefe|Улучшения за монеты босса
2617|Boss raid tickets|보스 레이드 입장권|ボスレイドチケット|首领讨伐券|首領討伐券|Tickets de raid de boss|Boletos de incursión de jefe|Bosskampf-Tickets|Ingressos de incursão de chefe|Билеты на рейд босса
2618|Boss raid time|보스 레이드 시간|ボスレイド時間|首领讨伐时间|首領討伐時間|Durée du raid de boss|Tiempo de incursión de jefe|Bosskampf-Zeit|Tempo de incursão de chefe|Время рейда босса
2619|Equipped|장착 중|装備中|已装备|已裝備|Équipée|Equipada|Ausgerüstet|Equipada|Экипировано
2620|Next|다음|次|下一级|下一級|Suivant|Siguiente|Nächste|Próximo|Далее
2621|DPS|초당 피해|秒間ダメージ|每秒伤害|每秒傷害|DPS|DPS|DPS|DPS|Урон/с
2622|Sell or break|판매 또는 분해|売却または分解|出售或分解|出售或分解|Vendre ou briser|Vender o romper|Verkaufen oder zerlegen|Vender ou quebrar|Продать или разобрать
2860|Not enough silver keys.|은 열쇠가 부족합니다.|銀の鍵が足りません。|银钥匙不足。|銀鑰匙不足。|Pas assez de clés d'argent.|No tienes suficientes llaves de plata.|Nicht genug Silberschlüssel.|Chaves de prata insuficientes.|Недостаточно серебряных ключей.
2861|Worn artifacts cannot be sold or broken.|착용 중인 유물은 판매하거나 분해할 수 없습니다.|装備中の遺物は売却も分解もできません。|已装备的神器无法出售或分解。|已裝備的神器無法出售或分解。|Un artefact porté ne peut être ni vendu ni brisé.|Los artefactos equipados no se pueden vender ni romper.|Getragene Artefakte können weder verkauft noch zerlegt werden.|Artefatos equipados não podem ser vendidos nem quebrados.|Надетые артефакты нельзя продать или разобрать.
2862|Unlock this artifact first.|먼저 이 유물의 잠금을 해제하세요.|先にこの遺物のロックを解除してください。|请先解锁此神器。|請先解鎖此神器。|Déverrouillez d'abord cet artefact.|Desbloquea primero este artefacto.|Entsperre zuerst dieses Artefakt.|Desbloqueie este artefato primeiro.|Сначала разблокируйте этот артефакт.
2863|There is no artifact in this slot.|이 칸에는 유물이 없습니다.|この枠には遺物がありません。|此栏位没有神器。|此欄位沒有神器。|Il n'y a pas d'artefact ici.|No hay ningún artefacto en esta casilla.|In diesem Feld ist kein Artefakt.|Não há artefato neste espaço.|В этой ячейке нет артефакта.
2864|No unlocked artifact of this grade.|이 등급의 잠기지 않은 유물이 없습니다.|この等級のロックされていない遺物はありません。|没有该等级的未锁定神器。|沒有該等級的未鎖定神器。|Aucun artefact déverrouillé de ce grade.|No hay artefactos desbloqueados de este grado.|Kein entsperrtes Artefakt dieser Stufe.|Nenhum artefato desbloqueado deste grau.|Нет разблокированных артефактов этого класса.
2865|Your artifacts changed. Check the amounts again.|유물 목록이 바뀌었습니다. 수량을 다시 확인하세요.|遺物が変わりました。数量を確認してください。|神器已变化。请重新确认数量。|神器已變化。請重新確認數量。|Vos artefacts ont changé. Vérifiez les montants.|Tus artefactos cambiaron. Revisa las cantidades.|Deine Artefakte haben sich geändert. Prüfe die Beträge erneut.|Seus artefatos mudaram. Confira os valores de novo.|Ваши артефакты изменились. Проверьте суммы ещё раз.
2866|Choose an artifact in the bag to wear.|착용할 유물을 가방에서 고르세요.|装備する遺物をバッグから選んでください。|请从背包中选择要装备的神器。|請從背包中選擇要裝備的神器。|Choisissez dans le sac l'artefact à porter.|Elige en la bolsa el artefacto que quieres equipar.|Wähle im Beutel ein Artefakt zum Anlegen.|Escolha na bolsa o artefato a equipar.|Выберите в сумке артефакт чтобы надеть.
2867|Your artifacts will appear here. Draw them in the shop with silver or gold keys.|유물은 여기에 표시됩니다. 상점에서 은 열쇠나 금 열쇠로 뽑으세요.|ここに遺物が並びます。 ショップで銀か金の鍵を使って引きましょう。|你的神器会显示在这里。在商店用银钥匙或金钥匙抽取。|你的神器會顯示在這裡。在商店用銀鑰匙或金鑰匙抽取。|Vos artefacts apparaîtront ici. Tirez-les à la boutique avec des clés d'argent ou d'or.|Tus artefactos aparecerán aquí. Consíguelos en la tienda con llaves de plata u oro.|Deine Artefakte erscheinen hier. Ziehe sie im Laden mit Silber- oder Goldschlüsseln.|Seus artefatos aparecerão aqui. Obtenha-os na loja com chaves de prata ou de ouro.|Здесь появятся ваши артефакты. Получите их в магазине за серебряные или золотые ключи.
2868|Max damage|최대 공격력|最大攻撃力|最大攻击|最大攻擊|Dégâts max|Daño máx.|Max. Schaden|Dano máx.|Макс. урон
2869|Attack interval (s)|공격 간격 (초)|攻撃間隔 (秒)|攻击间隔 (秒)|攻擊間隔 (秒)|Intervalle d'attaque (s)|Intervalo de ataque (s)|Angriffsintervall (s)|Intervalo de ataque (s)|Интервал атаки (с)
2870|Base DPS|기본 초당 피해|基本秒間ダメージ|基础每秒伤害|基礎每秒傷害|DPS de base|DPS base|Basis-DPS|DPS base|Базовый урон/с
2871|Max DPS|최대 초당 피해|最大秒間ダメージ|最大每秒伤害|最大每秒傷害|DPS max|DPS máx.|Max. DPS|DPS máx.|Макс. урон/с
2872|At level 0|레벨 0|レベル0|0级时|0級時|Au niveau 0|En el nivel 0|Auf Stufe 0|No nível 0|На уровне 0
2873|At the highest level|최고 레벨|最大レベル|最高等级时|最高等級時|Au niveau maximal|En el nivel máximo|Auf der höchsten Stufe|No nível máximo|На максимальном уровне
2803|Normal stages|일반 스테이지|ノーマルステージ|普通关卡|普通關卡|Niveaux normaux|Fases normales|Normale Stufen|Fases normais|Обычные этапы
2804|Hard stages|어려움 스테이지|ハードステージ|困难关卡|困難關卡|Niveaux difficiles|Fases difíciles|Schwere Stufen|Fases difíceis|Сложные этапы
2805|Hell stages|지옥 스테이지|ヘルステージ|地狱关卡|地獄關卡|Niveaux infernaux|Fases infernales|Höllenstufen|Fases infernais|Адские этапы
2806|Total power|총 전투력|総戦闘力|总战力|總戰力|Puissance totale|Poder total|Gesamtstärke|Poder total|Общая сила
2807|Boss raid|보스 레이드|ボスレイド|首领讨伐|首領討伐|Raid de boss|Incursión de jefe|Bosskampf|Incursão de chefe|Рейд на босса
2808|Adventure|모험|冒険|冒险|冒險|Aventure|Aventura|Abenteuer|Aventura|Приключение
2809|Rank|순위|順位|排名|排名|Rang|Puesto|Platz|Posição|Место
2810|Player|플레이어|プレイヤー|玩家|玩家|Joueur|Jugador|Spieler|Jogador|Игрок
2811|Score|점수|スコア|分数|分數|Score|Puntuación|Punkte|Pontuação|Очки
2812|Around you|내 주변 순위|あなたの周辺|你附近的排名|你附近的排名|Autour de vous|A tu alrededor|Um dich herum|Perto de você|Рядом с вами
2813|Your rank|내 순위|あなたの順位|你的排名|你的排名|Votre rang|Tu puesto|Dein Platz|Sua posição|Ваше место
2814|No score yet|아직 점수가 없습니다|まだスコアがありません|还没有分数|還沒有分數|Pas encore de score|Aún no hay puntuación|Noch keine Punkte|Ainda sem pontuação|Пока нет очков
2815|The games service did not answer.|게임 서비스가 응답하지 않았습니다.|ゲームサービスから応答がありませんでした。|游戏服务没有响应。|遊戲服務沒有回應。|Le service de jeu n'a pas répondu.|El servicio de juegos no respondió.|Der Spieldienst hat nicht geantwortet.|O serviço de jogos não respondeu.|Игровой сервис не ответил.
2816|The games service could not be reached.|게임 서비스에 연결할 수 없습니다.|ゲームサービスに接続できませんでした。|无法连接游戏服务。|無法連線遊戲服務。|Le service de jeu est injoignable.|No se pudo contactar con el servicio de juegos.|Der Spieldienst ist nicht erreichbar.|Não foi possível contatar o serviço de jogos.|Не удалось связаться с игровым сервисом.
2817|Unlocked|달성|達成|已解锁|已解鎖|Débloqué|Desbloqueado|Freigeschaltet|Desbloqueada|Получено
2818|Locked|미달성|未達成|未解锁|未解鎖|Verrouillé|Bloqueado|Gesperrt|Bloqueada|Не получено
2819|First Victory|첫 승리|初勝利|首次胜利|首次勝利|Première victoire|Primera victoria|Erster Sieg|Primeira vitória|Первая победа
2820|Seasoned Fighter|노련한 전사|歴戦の戦士|老练战士|老練戰士|Combattant aguerri|Luchador curtido|Erfahrener Kämpfer|Lutador experiente|Бывалый боец
2821|Veteran|베테랑|ベテラン|老兵|老兵|Vétéran|Veterano|Veteran|Veterano|Ветеран
2822|Champion|챔피언|チャンピオン|冠军|冠軍|Champion|Campeón|Champion|Campeão|Чемпион
2823|Hero of the Realm|왕국의 영웅|王国の英雄|王国英雄|王國英雄|Héros du royaume|Héroe del reino|Held des Reiches|Herói do reino|Герой королевства
2824|Living Legend|살아있는 전설|生ける伝説|活着的传奇|活著的傳奇|Légende vivante|Leyenda viviente|Lebende Legende|Lenda viva|Живая легенда
2825|Sharpened Blade|날카로운 칼날|研ぎ澄まされた刃|锋利之刃|鋒利之刃|Lame affûtée|Hoja afilada|Geschärfte Klinge|Lâmina afiada|Заточенный клинок
2826|Deep Mine|깊은 광산|深い鉱山|深邃矿山|深邃礦山|Mine profonde|Mina profunda|Tiefe Mine|Mina profunda|Глубокая шахта
2827|Busy Miner|부지런한 광부|働き者の鉱夫|勤劳矿工|勤勞礦工|Mineur zélé|Minero incansable|Fleißiger Bergmann|Minerador esforçado|Трудолюбивый шахтёр
2828|New Look|새로운 모습|新しい姿|焕然一新|煥然一新|Nouveau look|Nuevo aspecto|Neuer Look|Novo visual|Новый облик
2829|Clear stage 1.|스테이지 1을 클리어하세요.|ステージ1をクリアする。|通关第1关。|通關第1關。|Terminez le niveau 1.|Supera la fase 1.|Schaffe Stufe 1.|Conclua a fase 1.|Пройдите этап 1.
2830|Clear stage 10.|스테이지 10을 클리어하세요.|ステージ10をクリアする。|通关第10关。|通關第10關。|Terminez le niveau 10.|Supera la fase 10.|Schaffe Stufe 10.|Conclua a fase 10.|Пройдите этап 10.
2831|Clear stage 20.|스테이지 20을 클리어하세요.|ステージ20をクリアする。|通关第20关。|通關第20關。|Terminez le niveau 20.|Supera la fase 20.|Schaffe Stufe 20.|Conclua a fase 20.|Пройдите этап 20.
2832|Clear stage 30.|스테이지 30을 클리어하세요.|ステージ30をクリアする。|通关第30关。|通關第30關。|Terminez le niveau 30.|Supera la fase 30.|Schaffe Stufe 30.|Conclua a fase 30.|Пройдите этап 30.
2833|Clear stage 40.|스테이지 40을 클리어하세요.|ステージ40をクリアする。|通关第40关。|通關第40關。|Terminez le niveau 40.|Supera la fase 40.|Schaffe Stufe 40.|Conclua a fase 40.|Пройдите этап 40.
2834|Clear stage 50.|스테이지 50을 클리어하세요.|ステージ50をクリアする。|通关第50关。|通關第50關。|Terminez le niveau 50.|Supera la fase 50.|Schaffe Stufe 50.|Conclua a fase 50.|Пройдите этап 50.
2835|Upgrade a weapon to level 5.|무기를 5레벨까지 강화하세요.|武器をレベル5まで強化する。|将一把武器强化到5级。|將一把武器強化到5級。|Améliorez une arme au niveau 5.|Mejora un arma hasta el nivel 5.|Verbessere eine Waffe auf Stufe 5.|Melhore uma arma até o nível 5.|Улучшите оружие до 5 уровня.
2836|Raise the mine's capacity to level 10.|광산 용량을 10레벨로 올리세요.|鉱山の容量をレベル10にする。|将矿山容量提升到10级。|將礦山容量提升到10級。|Montez la capacité de la mine au niveau 10.|Sube la capacidad de la mina al nivel 10.|Bringe die Kapazität der Mine auf Stufe 10.|Aumente a capacidade da mina até o nível 10.|Поднимите вместимость шахты до 10 уровня.
2837|Raise the mine's speed to level 10.|광산 속도를 10레벨로 올리세요.|鉱山の速度をレベル10にする。|将矿山速度提升到10级。|將礦山速度提升到10級。|Montez la vitesse de la mine au niveau 10.|Sube la velocidad de la mina al nivel 10.|Bringe die Geschwindigkeit der Mine auf Stufe 10.|Aumente a velocidade da mina até o nível 10.|Поднимите скорость шахты до 10 уровня.
2838|Buy a new hero.|새 영웅을 구매하세요.|新しいヒーローを購入する。|购买一位新英雄。|購買一位新英雄。|Achetez un nouveau héros.|Compra un nuevo héroe.|Kaufe einen neuen Helden.|Compre um novo herói.|Купите нового героя.
2840|The cloud copy could not be read. Nothing was changed.|클라우드 저장 데이터를 읽을 수 없습니다. 아무것도 바뀌지 않았습니다.|クラウドのデータを読み取れませんでした。何も変更されていません。|无法读取云端存档。没有任何更改。|無法讀取雲端存檔。沒有任何變更。|La copie en ligne est illisible. Rien n'a été modifié.|No se pudo leer la copia en la nube. No se cambió nada.|Die Cloud-Kopie ist nicht lesbar. Nichts wurde geändert.|Não foi possível ler a cópia na nuvem. Nada foi alterado.|Не удалось прочитать облачную копию. Ничего не изменено.
2841|The games service did not answer. Please try again.|게임 서비스가 응답하지 않았습니다. 다시 시도해 주세요.|ゲームサービスから応答がありません。もう一度お試しください。|游戏服务没有响应。请重试。|遊戲服務沒有回應。請再試一次。|Le service de jeu n'a pas répondu. Réessayez.|El servicio de juegos no respondió. Inténtalo de nuevo.|Der Spieldienst hat nicht geantwortet. Bitte versuche es erneut.|O serviço de jogos não respondeu. Tente novamente.|Игровой сервис не ответил. Попробуйте ещё раз.
2842|The cloud save failed.|클라우드 저장에 실패했습니다.|クラウド保存に失敗しました。|云端保存失败。|雲端儲存失敗。|La sauvegarde en ligne a échoué.|Falló el guardado en la nube.|Das Speichern in der Cloud ist fehlgeschlagen.|Falha ao salvar na nuvem.|Не удалось сохранить в облако.
2843|The cloud load failed.|클라우드 불러오기에 실패했습니다.|クラウド読み込みに失敗しました。|云端读取失败。|雲端讀取失敗。|Le chargement en ligne a échoué.|Falló la carga desde la nube.|Das Laden aus der Cloud ist fehlgeschlagen.|Falha ao carregar da nuvem.|Не удалось загрузить из облака.
2844|An automatic upload was skipped: the cloud copy has more play time. Saving now replaces it.|자동 업로드를 건너뛰었습니다: 클라우드 데이터의 플레이 시간이 더 깁니다. 지금 저장하면 덮어씁니다.|自動アップロードを見送りました：クラウドのデータの方がプレイ時間が長いためです。今保存すると上書きされます。|已跳过自动上传：云端存档的游戏时间更长。现在保存将覆盖它。|已略過自動上傳：雲端存檔的遊戲時間更長。現在儲存將覆蓋它。|Un envoi automatique a été ignoré : la copie en ligne a plus de temps de jeu. Sauvegarder maintenant la remplace.|Se omitió una subida automática: la copia en la nube tiene más tiempo de juego. Guardar ahora la reemplaza.|Ein automatisches Hochladen wurde ausgelassen: Die Cloud-Kopie hat mehr Spielzeit. Jetzt speichern ersetzt sie.|Um envio automático foi ignorado: a cópia na nuvem tem mais tempo de jogo. Salvar agora a substitui.|Автоматическая выгрузка пропущена: в облачной копии больше игрового времени. Сохранение сейчас заменит её.
2845|The progress could not be stored. Nothing was changed.|진행 상황을 저장할 수 없습니다. 아무것도 바뀌지 않았습니다.|進行状況を保存できませんでした。何も変更されていません。|无法保存进度。没有任何更改。|無法儲存進度。沒有任何變更。|La progression n'a pas pu être enregistrée. Rien n'a été modifié.|No se pudo guardar el progreso. No se cambió nada.|Der Fortschritt konnte nicht gespeichert werden. Nichts wurde geändert.|Não foi possível gravar o progresso. Nada foi alterado.|Не удалось сохранить прогресс. Ничего не изменено.
2846|Last cloud save|마지막 클라우드 저장|最後のクラウド保存|上次云端保存|上次雲端儲存|Dernière sauvegarde en ligne|Último guardado en la nube|Letzte Cloud-Sicherung|Último salvamento na nuvem|Последнее облачное сохранение
2847|No cloud save yet|아직 클라우드 저장이 없습니다|まだクラウド保存はありません|还没有云端存档|還沒有雲端存檔|Pas encore de sauvegarde en ligne|Aún no hay guardado en la nube|Noch keine Cloud-Sicherung|Ainda não há salvamento na nuvem|Облачных сохранений пока нет
3000|Claim|받기|受け取る|领取|領取|Récupérer|Reclamar|Abholen|Resgatar|Забрать
3001|Daily|일일|デイリー|每日|每日|Quotidien|Diarias|Täglich|Diárias|Ежедневные
3002|Gifts|선물|ギフト|礼物|禮物|Cadeaux|Regalos|Geschenke|Presentes|Подарки
3003|Levels|레벨|レベル|等级|等級|Niveaux|Niveles|Stufen|Níveis|Уровни
3004|Gift|선물|ギフト|礼物|禮物|Cadeau|Regalo|Geschenk|Presente|Подарок
3005|Claimed|받음|受取済み|已领取|已領取|Récupéré|Reclamado|Abgeholt|Resgatado|Получено
3006|Quest|퀘스트|クエスト|任务|任務|Quête|Misión|Quest|Missão|Задание
3009|Play a little first|조금 더 플레이하세요|もう少し遊んでから|请先玩一会儿|請先玩一會兒|Jouez encore un peu|Juega un poco más|Spiele erst ein wenig|Jogue um pouco primeiro|Сначала немного поиграйте
3010|Check-in|출석|出席|签到|簽到|Présence|Asistencia|Anwesenheit|Presença|Отметка
3011|Seven-day check-in|7일 출석|7日間出席|七日签到|七日簽到|Présence sur sept jours|Asistencia de siete días|Sieben-Tage-Anwesenheit|Presença de sete dias|Семидневная отметка
3012|Sign in and come back every day.|로그인하고 매일 찾아오세요.|サインインして毎日来てください。|登录并每天回来。|登入並每天回來。|Connectez-vous et revenez chaque jour.|Inicia sesión y vuelve cada día.|Melde dich an und komm jeden Tag wieder.|Entre e volte todos os dias.|Войдите и возвращайтесь каждый день.
3013|Collect|받기|受け取る|领取|領取|Récupérer|Recoger|Einsammeln|Coletar|Получить
3014|Come back tomorrow|내일 다시 오세요|また明日|明天再来|明天再來|Revenez demain|Vuelve mañana|Komm morgen wieder|Volte amanhã|Возвращайтесь завтра
3015|Not available yet|아직 받을 수 없습니다|まだ受け取れません|暂不可领取|暫不可領取|Pas encore disponible|Aún no disponible|Noch nicht verfügbar|Ainda não disponível|Пока недоступно
3016|Day {0}|{0}일차|{0}日目|第{0}天|第{0}天|Jour {0}|Día {0}|Tag {0}|Dia {0}|День {0}
3017|Asking the time server...|시간 서버에 묻는 중...|時刻サーバーに問い合わせ中...|正在询问时间服务器...|正在詢問時間伺服器...|Demande de l'heure au serveur...|Consultando el servidor de hora...|Zeitserver wird gefragt...|Consultando o servidor de hora...|Запрос к серверу времени...
3018|No answer from the time server|시간 서버가 응답하지 않습니다|時刻サーバーから応答がありません|时间服务器没有响应|時間伺服器沒有回應|Le serveur d'heure ne répond pas|El servidor de hora no responde|Keine Antwort vom Zeitserver|O servidor de hora não responde|Сервер времени не отвечает
3019|Sign in to collect|로그인하면 받을 수 있습니다|サインインすると受け取れます|登录后即可领取|登入後即可領取|Connectez-vous pour récupérer|Inicia sesión para recoger|Zum Einsammeln anmelden|Entre para resgatar|Войдите чтобы получить
3100|You do not own this item yet.|아직 보유하지 않은 아이템입니다.|まだ持っていないアイテムです。|你还没有这件物品。|你還沒有這件物品。|Vous ne possédez pas encore cet objet.|Todavía no tienes este objeto.|Diesen Gegenstand besitzt du noch nicht.|Você ainda não tem este item.|У вас ещё нет этого предмета.
3101|Not enough spare copies.|여분이 부족합니다.|予備が足りません。|备用数量不足。|備用數量不足。|Pas assez d'exemplaires en réserve.|No tienes suficientes copias de sobra.|Nicht genug Ersatzexemplare.|Cópias extras insuficientes.|Недостаточно запасных копий.
3102|No spare copy to break.|분해할 여분이 없습니다.|分解できる予備がありません。|没有可分解的备用件。|沒有可分解的備用件。|Aucun exemplaire en réserve à briser.|No hay copias de sobra para romper.|Kein Ersatzexemplar zum Zerlegen.|Nenhuma cópia extra para quebrar.|Нет запасной копии для разбора.
3103|Five spare copies are needed to merge.|합성하려면 여분 5개가 필요합니다.|合成には予備が5個必要です。|合成需要5个备用件。|合成需要5個備用件。|Il faut cinq exemplaires en réserve pour fusionner.|Se necesitan cinco copias de sobra para fusionar.|Zum Verschmelzen braucht es fünf Ersatzexemplare.|São necessárias cinco cópias extras para fundir.|Для слияния нужно пять запасных копий.
3104|This is the last totem: there is nothing to merge it into.|마지막 토템입니다. 더 합성할 수 없습니다.|最後のトーテムです。これ以上合成できません。|这是最后一个图腾 无法再合成。|這是最後一個圖騰 無法再合成。|C'est le dernier totem : il ne peut plus être fusionné.|Es el último tótem: no se puede fusionar en nada.|Das ist das letzte Totem: es lässt sich nicht weiter verschmelzen.|Este é o último totem: não há em que fundi-lo.|Это последний тотем: сливать его больше не во что.
3105|Merge|합성|合成|合成|合成|Fusionner|Fusionar|Verschmelzen|Fundir|Слить
3106|Bonus damage|추가 공격력|追加攻撃力|额外伤害|額外傷害|Dégâts bonus|Daño adicional|Bonusschaden|Dano bônus|Доп. урон
3107|Spare copies|여분|予備|备用件|備用件|Exemplaires en réserve|Copias de sobra|Ersatzexemplare|Cópias extras|Запасные копии
3108|Breaking removes spare copies. Nothing is given back.|분해하면 여분이 사라집니다. 돌려받는 것은 없습니다.|分解すると予備がなくなります。見返りはありません。|分解会移除备用件 不会返还任何东西。|分解會移除備用件 不會返還任何東西。|Briser retire des exemplaires en réserve sans rien rendre.|Romper elimina copias de sobra. No devuelve nada.|Zerlegen entfernt Ersatzexemplare. Es gibt nichts zurück.|Quebrar remove cópias extras. Nada é devolvido.|Разбор убирает запасные копии. Ничего не возвращается.
3109|Active|적용 중|発動中|生效中|生效中|Actif|Activo|Aktiv|Ativo|Действует
3110|Nothing is given back.|돌려받는 것은 없습니다.|見返りはありません。|不会返还任何东西。|不會返還任何東西。|Rien n'est rendu.|No devuelve nada.|Es gibt nichts zurück.|Nada é devolvido.|Ничего не возвращается.
3111|New totem!|새 토템!|新しいトーテム！|新图腾！|新圖騰！|Nouveau totem !|¡Nuevo tótem!|Neues Totem!|Novo totem!|Новый тотем!
3112|Totem draw|토템 뽑기|トーテムガチャ|图腾抽取|圖騰抽取|Tirage de totems|Sorteo de tótems|Totem-Ziehung|Sorteio de totens|Призыв тотемов
3113|Free draw|무료 뽑기|無料ガチャ|免费抽取|免費抽取|Tirage gratuit|Invocar gratis|Gratis ziehen|Sorteio grátis|Бесплатный призыв
3114|Free draw x10|무료 10회 뽑기|無料10連|免费十连抽|免費十連抽|Tirage gratuit x10|Invocar gratis x10|10x gratis ziehen|Sorteio grátis x10|Бесплатный призыв x10
3115|Draw x1|1회 뽑기|1回ガチャ|单抽|單抽|Tirage x1|Invocar x1|1x ziehen|Sorteio x1|Призыв x1
3020|Mushroom Lord|버섯 군주|キノコの王|蘑菇领主|蘑菇領主|Seigneur champignon|Señor de los hongos|Pilzfürst|Senhor dos Cogumelos|Грибной владыка
3021|Dire Wolf|다이어 울프|ダイアウルフ|恐狼|恐狼|Loup terrible|Lobo terrible|Schreckenswolf|Lobo Terrível|Лютый волк
3022|Lich|리치|リッチ|巫妖|巫妖|Liche|Liche|Lich|Lich|Лич
3023|Fire Dragon|화염 드래곤|炎のドラゴン|火龙|火龍|Dragon de feu|Dragón de fuego|Feuerdrache|Dragão de Fogo|Огненный дракон
3024|Ice Queen|얼음 여왕|氷の女王|冰霜女王|冰霜女王|Reine des glaces|Reina del hielo|Eiskönigin|Rainha do Gelo|Ледяная королева
2849|Sign out|로그아웃|サインアウト|退出登录|登出|Se déconnecter|Cerrar sesión|Abmelden|Sair|Выйти
2850|Sign out everywhere|모든 기기에서 로그아웃|すべての端末でサインアウト|在所有设备上退出登录|在所有裝置上登出|Se déconnecter partout|Cerrar sesión en todas partes|Überall abmelden|Sair em todos os dispositivos|Выйти на всех устройствах
2848|Talking to the games service...|게임 서비스와 통신 중...|ゲームサービスと通信中...|正在与游戏服务通信...|正在與遊戲服務通訊...|Échange avec le service de jeu...|Conectando con el servicio de juegos...|Verbindung zum Spieldienst...|Falando com o serviço de jogos...|Связь с игровым сервисом...
2900|Start mining|채굴 시작|採掘開始|开始采矿|開始採礦|Lancer la mine|Empezar a minar|Abbau starten|Começar a minerar|Начать добычу
2901|Collect|수령|受け取る|领取|領取|Récolter|Recoger|Einsammeln|Coletar|Собрать
2902|Collect x2|2배 수령|2倍受け取る|双倍领取|雙倍領取|Récolter x2|Recoger x2|x2 einsammeln|Coletar x2|Собрать x2
2903|Nothing has been mined yet.|아직 채굴된 보석이 없습니다.|まだ何も採掘されていません。|还没有挖到任何东西。|還沒有挖到任何東西。|Rien n'a encore été extrait.|Todavía no se ha extraído nada.|Es wurde noch nichts abgebaut.|Nada foi minerado ainda.|Пока ничего не добыто.
2904|Upgrades|강화|強化|强化|強化|Améliorations|Mejoras|Verbesserungen|Melhorias|Улучшения
2905|Mine capacity|광산 용량|鉱山の容量|矿山容量|礦山容量|Capacité de la mine|Capacidad de la mina|Kapazität der Mine|Capacidade da mina|Вместимость шахты
2906|Mining speed|채굴 속도|採掘速度|采矿速度|採礦速度|Vitesse d'extraction|Velocidad de extracción|Abbautempo|Velocidade de mineração|Скорость добычи
2907|The mine cannot dig any faster.|광산은 더 빨리 채굴할 수 없습니다.|鉱山はこれ以上速く掘れません。|矿山无法挖得更快了。|礦山無法挖得更快了。|La mine ne peut pas creuser plus vite.|La mina no puede excavar más rápido.|Die Mine kann nicht schneller graben.|A mina não pode cavar mais rápido.|Шахта не может копать быстрее.
2908|Mined|채굴량|採掘量|已开采|已開採|Extrait|Extraído|Abgebaut|Minerado|Добыто
2909|Next gem|다음 보석|次の宝石|下一颗宝石|下一顆寶石|Prochaine gemme|Siguiente gema|Nächster Edelstein|Próxima gema|Следующий самоцвет
2910|Every gem mined also brings back one potion.|보석 하나를 캘 때마다 포션도 하나 채워집니다.|宝石を1つ掘るたびにポーションも1つ補充されます。|每挖到一颗宝石也会补充一瓶药水。|每挖到一顆寶石也會補充一瓶藥水。|Chaque gemme extraite rend aussi une potion.|Cada gema extraída también devuelve una poción.|Jeder abgebaute Edelstein bringt auch einen Trank zurück.|Cada gema minerada também devolve uma poção.|Каждый добытый самоцвет также возвращает одно зелье.
2911|The miner is resting.|광부가 쉬고 있습니다.|鉱夫は休んでいます。|矿工正在休息。|礦工正在休息。|Le mineur se repose.|El minero está descansando.|Der Bergmann ruht sich aus.|O minerador está descansando.|Шахтёр отдыхает.
2912|The miner is at work.|광부가 일하는 중입니다.|鉱夫が働いています。|矿工正在工作。|礦工正在工作。|Le mineur est au travail.|El minero está trabajando.|Der Bergmann arbeitet.|O minerador está trabalhando.|Шахтёр за работой.
2913|Gems held|보유 한도|保有上限|储存上限|儲存上限|Gemmes stockées|Gemas almacenadas|Edelsteine im Lager|Gemas guardadas|Вмещает самоцветов
2914|Time per gem|보석당 시간|宝石1個の時間|每颗宝石用时|每顆寶石用時|Temps par gemme|Tiempo por gema|Zeit pro Edelstein|Tempo por gema|Время на самоцвет
2915|The mine only digs while the game is running.|광산은 게임이 실행 중일 때만 채굴합니다.|鉱山はゲームの起動中だけ掘ります。|矿山只在游戏运行时挖掘。|礦山只在遊戲執行時挖掘。|La mine ne creuse que pendant que le jeu tourne.|La mina solo excava mientras el juego está abierto.|Die Mine gräbt nur während das Spiel läuft.|A mina só cava enquanto o jogo está aberto.|Шахта копает только пока игра запущена.
2916|The miner is already at work.|광부가 이미 일하고 있습니다.|鉱夫はもう働いています。|矿工已经在工作了。|礦工已經在工作了。|Le mineur est déjà au travail.|El minero ya está trabajando.|Der Bergmann arbeitet schon.|O minerador já está trabalhando.|Шахтёр уже работает.
2950|Coupon|쿠폰|クーポン|优惠券|優惠券|Coupon|Cupón|Gutschein|Cupom|Купон
3130|Skins cannot be had yet: no shop or reward gives them for now.|스킨은 아직 얻을 수 없습니다: 지금은 상점도 보상도 스킨을 주지 않습니다.|スキンはまだ入手できません：今はショップでも報酬でも手に入りません。|皮肤暂时还无法获得：目前商店和奖励都不提供皮肤。|造型暫時還無法獲得：目前商店和獎勵都不提供造型。|Les tenues ne s'obtiennent pas encore : aucune boutique ni récompense n'en donne pour l'instant.|Los aspectos aún no se pueden conseguir: ninguna tienda ni recompensa los da por ahora.|Skins gibt es noch nicht: weder ein Laden noch eine Belohnung vergibt sie bisher.|Os visuais ainda não podem ser obtidos: nenhuma loja ou recompensa os dá por enquanto.|Облики пока недоступны: их не дают ни магазин ни награды.
3131|The totems you draw appear here: get them from the Totem draw in the shop's Items tab.|뽑은 토템이 여기에 나타납니다: 상점의 아이템 탭에서 토템 뽑기로 얻으세요.|引いたトーテムはここに並びます：ショップのアイテムタブにあるトーテムガチャで入手できます。|抽到的图腾会显示在这里：可在商店的道具页通过图腾抽取获得。|抽到的圖騰會顯示在這裡：可在商店的道具頁透過圖騰抽取獲得。|Les totems que vous tirez apparaissent ici : obtenez-les avec le Tirage de totems dans l'onglet Objets de la boutique.|Los tótems que consigas aparecen aquí: obtenlos con el Sorteo de tótems en la pestaña Objetos de la tienda.|Gezogene Totems erscheinen hier: du bekommst sie über die Totem-Ziehung im Reiter Gegenstände des Ladens.|Os totens que você sortear aparecem aqui: obtenha-os no Sorteio de totens na aba Itens da loja.|Полученные тотемы появятся здесь: их даёт Призыв тотемов на вкладке Предметы в магазине.
3150|Chosen|선택됨|選択中|已选择|已選擇|Choisi|Elegido|Gewählt|Escolhido|Выбран
3151|Battle skills|전투 스킬|バトルスキル|战斗技能|戰鬥技能|Compétences de combat|Habilidades de combate|Kampffertigkeiten|Habilidades de combate|Боевые навыки
3152|You already own this hero.|이미 보유한 영웅입니다.|このヒーローはすでに持っています。|你已经拥有这位英雄。|你已經擁有這位英雄。|Vous possédez déjà ce héros.|Ya tienes este héroe.|Diesen Helden hast du schon.|Você já tem este herói.|Этот герой у вас уже есть.
3153|You already own this pet.|이미 보유한 펫입니다.|このペットはすでに持っています。|你已经拥有这只宠物。|你已經擁有這隻寵物。|Vous possédez déjà ce familier.|Ya tienes esta mascota.|Diesen Begleiter hast du schon.|Você já tem este mascote.|Этот питомец у вас уже есть.
3154|Buy this hero first.|먼저 이 영웅을 구매하세요.|先にこのヒーローを購入してください。|请先购买这位英雄。|請先購買這位英雄。|Achetez d'abord ce héros.|Compra primero este héroe.|Kaufe zuerst diesen Helden.|Compre este herói primeiro.|Сначала купите этого героя.
3155|A hero who knows this skill must join you first.|이 스킬을 가진 영웅을 먼저 얻어야 합니다.|このスキルを持つヒーローを先に仲間にしてください。|需要先获得掌握此技能的英雄。|需要先獲得掌握此技能的英雄。|Un héros qui maîtrise cette compétence doit d'abord vous rejoindre.|Primero debe unirse a ti un héroe que conozca esta habilidad.|Zuerst muss sich dir ein Held anschließen der diese Fertigkeit kennt.|Primeiro um herói que conhece esta habilidade precisa se juntar a você.|Сначала к вам должен присоединиться герой с этим навыком.
3156|Buy this pet first.|먼저 이 펫을 구매하세요.|先にこのペットを購入してください。|请先购买这只宠物。|請先購買這隻寵物。|Achetez d'abord ce familier.|Compra primero esta mascota.|Kaufe zuerst diesen Begleiter.|Compre este mascote primeiro.|Сначала купите этого питомца.
3157|This pet cannot be had.|얻을 수 없는 펫입니다.|このペットは入手できません。|无法获得这只宠物。|無法獲得這隻寵物。|Ce familier est introuvable.|Esta mascota no se puede conseguir.|Diesen Begleiter gibt es nicht.|Este mascote não pode ser obtido.|Этого питомца получить нельзя.
3158|There is no such hero.|없는 영웅입니다.|そのヒーローはいません。|没有这位英雄。|沒有這位英雄。|Ce héros n'existe pas.|Ese héroe no existe.|Diesen Helden gibt es nicht.|Esse herói não existe.|Такого героя нет.
3159|Empty|비어 있음|空き|空|空|Vide|Vacío|Leer|Vazio|Пусто
3160|{0} Clear|{0} 클리어|{0} クリア|{0} 通关|{0} 通關|{0} terminé|{0} superada|{0} geschafft|{0} concluída|{0} пройден
3161|Normal Scroll|일반 주문서|ノーマル巻物|普通卷轴|普通卷軸|Parchemin commun|Pergamino común|Gewöhnliche Schriftrolle|Pergaminho comum|Обычный свиток
3162|Magic Scroll|매직 주문서|マジック巻物|魔法卷轴|魔法卷軸|Parchemin magique|Pergamino mágico|Magische Schriftrolle|Pergaminho mágico|Магический свиток
3163|Rare Scroll|레어 주문서|レア巻物|稀有卷轴|稀有卷軸|Parchemin rare|Pergamino raro|Seltene Schriftrolle|Pergaminho raro|Редкий свиток
3164|Unique Scroll|유니크 주문서|ユニーク巻物|独特卷轴|獨特卷軸|Parchemin unique|Pergamino único|Einzigartige Schriftrolle|Pergaminho único|Уникальный свиток
3165|Controls|조작 방법|操作方法|操作方法|操作方法|Commandes|Controles|Steuerung|Controles|Управление
3166|Arrow keys: move between buttons · Enter or Space: press · Esc: back · Tab: next button · In battle: A/D or ←/→ walk · 1-4: skills and potion · F11: full screen · F1: this help|방향키: 버튼 이동 · Enter 또는 Space: 누르기 · Esc: 뒤로 · Tab: 다음 버튼 · 전투 중: A/D 또는 ←/→ 이동 · 1-4: 스킬과 포션 · F11: 전체 화면 · F1: 이 도움말|矢印キー: ボタン移動 · Enter/Space: 押す · Esc: 戻る · Tab: 次のボタン · バトル中: A/D か ←/→ で移動 · 1-4: スキルとポーション · F11: 全画面 · F1: このヘルプ|方向键: 切换按钮 · Enter或空格: 按下 · Esc: 返回 · Tab: 下一个按钮 · 战斗中: A/D或←/→移动 · 1-4: 技能与药水 · F11: 全屏 · F1: 本帮助|方向鍵: 切換按鈕 · Enter或空白鍵: 按下 · Esc: 返回 · Tab: 下一個按鈕 · 戰鬥中: A/D或←/→移動 · 1-4: 技能與藥水 · F11: 全螢幕 · F1: 本說明|Flèches : aller d'un bouton à l'autre · Entrée ou Espace : appuyer · Échap : retour · Tab : bouton suivant · En combat : A/D ou ←/→ pour marcher · 1-4 : compétences et potion · F11 : plein écran · F1 : cette aide|Flechas: moverse entre botones · Intro o Espacio: pulsar · Esc: atrás · Tab: botón siguiente · En combate: A/D o ←/→ para caminar · 1-4: habilidades y poción · F11: pantalla completa · F1: esta ayuda|Pfeiltasten: zwischen Knöpfen wechseln · Enter oder Leertaste: drücken · Esc: zurück · Tab: nächster Knopf · Im Kampf: A/D oder ←/→ laufen · 1-4: Fertigkeiten und Trank · F11: Vollbild · F1: diese Hilfe|Setas: mover entre botões · Enter ou Espaço: apertar · Esc: voltar · Tab: próximo botão · Em combate: A/D ou ←/→ para andar · 1-4: habilidades e poção · F11: tela cheia · F1: esta ajuda|Стрелки: переход между кнопками · Enter или Пробел: нажать · Esc: назад · Tab: следующая кнопка · В бою: A/D или ←/→ идти · 1-4: навыки и зелье · F11: полный экран · F1: эта справка
3167|Pad: d-pad moves between buttons · A: press · B: back · LB/RB: previous/next button · In battle: d-pad or stick walk · A X Y: skills · RB: potion · Start: pause|패드: 십자키로 버튼 이동 · A: 누르기 · B: 뒤로 · LB/RB: 이전/다음 버튼 · 전투 중: 십자키나 스틱으로 이동 · A X Y: 스킬 · RB: 포션 · Start: 일시 정지|パッド: 十字キーでボタン移動 · A: 押す · B: 戻る · LB/RB: 前/次のボタン · バトル中: 十字キーかスティックで移動 · A X Y: スキル · RB: ポーション · Start: ポーズ|手柄: 十字键切换按钮 · A: 按下 · B: 返回 · LB/RB: 上一个/下一个按钮 · 战斗中: 十字键或摇杆移动 · A X Y: 技能 · RB: 药水 · Start: 暂停|手把: 十字鍵切換按鈕 · A: 按下 · B: 返回 · LB/RB: 上一個/下一個按鈕 · 戰鬥中: 十字鍵或搖桿移動 · A X Y: 技能 · RB: 藥水 · Start: 暫停|Manette : la croix passe d'un bouton à l'autre · A : appuyer · B : retour · LB/RB : bouton précédent/suivant · En combat : croix ou stick pour marcher · A X Y : compétences · RB : potion · Start : pause|Mando: la cruceta mueve entre botones · A: pulsar · B: atrás · LB/RB: botón anterior/siguiente · En combate: cruceta o stick para caminar · A X Y: habilidades · RB: poción · Start: pausa|Gamepad: Steuerkreuz wechselt zwischen Knöpfen · A: drücken · B: zurück · LB/RB: voriger/nächster Knopf · Im Kampf: Steuerkreuz oder Stick laufen · A X Y: Fertigkeiten · RB: Trank · Start: Pause|Controle: o direcional move entre botões · A: apertar · B: voltar · LB/RB: botão anterior/próximo · Em combate: direcional ou analógico para andar · A X Y: habilidades · RB: poção · Start: pausa|Геймпад: крестовина переключает кнопки · A: нажать · B: назад · LB/RB: предыдущая/следующая кнопка · В бою: крестовина или стик идти · A X Y: навыки · RB: зелье · Start: пауза
3168|F1: show the controls|F1: 조작 방법 보기|F1: 操作方法を表示|F1: 查看操作方法|F1: 查看操作方法|F1 : voir les commandes|F1: ver los controles|F1: Steuerung anzeigen|F1: ver os controles|F1: показать управление
2951|Enter a coupon code|쿠폰 코드를 입력하세요|クーポンコードを入力|输入优惠券代码|輸入優惠券代碼|Saisissez un code coupon|Introduce un código de cupón|Gutscheincode eingeben|Digite um código de cupom|Введите код купона
2952|Redeem|사용하기|使用する|兑换|兌換|Utiliser|Canjear|Einlösen|Resgatar|Активировать
2953|Tap here to type|여기를 눌러 입력|ここをタップして入力|点击此处输入|點擊此處輸入|Touchez ici pour écrire|Toca aquí para escribir|Hier tippen zum Schreiben|Toque aqui para digitar|Нажмите здесь чтобы ввести
2954|This coupon's reward is not available in this version.|이 쿠폰의 보상은 현재 버전에서 받을 수 없습니다.|このクーポンの報酬はこのバージョンでは受け取れません。|此优惠券的奖励在当前版本中不可用。|此優惠券的獎勵在目前版本中無法使用。|La récompense de ce coupon n'est pas disponible dans cette version.|La recompensa de este cupón no está disponible en esta versión.|Die Belohnung dieses Gutscheins ist in dieser Version nicht verfügbar.|A recompensa deste cupom não está disponível nesta versão.|Награда этого купона недоступна в этой версии.
2955|The coupon server sent a reward the game cannot read.|쿠폰 서버가 읽을 수 없는 보상을 보냈습니다.|クーポンサーバーが読み取れない報酬を送りました。|优惠券服务器发送了无法读取的奖励。|優惠券伺服器傳送了無法讀取的獎勵。|Le serveur de coupons a envoyé une récompense illisible.|El servidor de cupones envió una recompensa ilegible.|Der Gutscheinserver hat eine unlesbare Belohnung geschickt.|O servidor de cupons enviou uma recompensa ilegível.|Сервер купонов прислал награду которую игра не может прочитать.
2956|No coupon server is set up for this game: nothing was sent.|이 게임에는 쿠폰 서버가 설정되어 있지 않아 아무것도 보내지 않았습니다.|このゲームにはクーポンサーバーが設定されていないため何も送信していません。|此游戏未设置优惠券服务器，未发送任何内容。|此遊戲未設定優惠券伺服器，未傳送任何內容。|Aucun serveur de coupons n'est configuré pour ce jeu : rien n'a été envoyé.|Este juego no tiene un servidor de cupones configurado: no se envió nada.|Für dieses Spiel ist kein Gutscheinserver eingerichtet: Es wurde nichts gesendet.|Nenhum servidor de cupons está configurado para este jogo: nada foi enviado.|Для этой игры не настроен сервер купонов: ничего не отправлено.
3420|Not enough gold keys.|금 열쇠가 부족합니다.|金の鍵が足りません。|金钥匙不足。|金鑰匙不足。|Pas assez de clés d'or.|No tienes suficientes llaves de oro.|Nicht genug Goldschlüssel.|Chaves de ouro insuficientes.|Недостаточно золотых ключей.
3421|Not enough scrolls.|주문서가 부족합니다.|巻物が足りません。|卷轴不足。|卷軸不足。|Pas assez de parchemins.|No tienes suficientes pergaminos.|Nicht genug Schriftrollen.|Pergaminhos insuficientes.|Недостаточно свитков.
"""

LANGUAGES = ["EN", "KO", "JP", "CN", "CN2", "FR", "SP", "GE", "PO", "RU"]


def rows():
    seen = set()
    for number, line in enumerate(TEXTS.strip("\n").split("\n"), start=1):
        cells = line.split("|")
        if len(cells) != 11:
            sys.exit(f"text row {number}: {len(cells)} cells, want 11: {line[:60]}")
        if "," in line or "\r" in line:
            sys.exit(f"text row {number}: a comma or carriage return cannot be in a cell")
        text_id = int(cells[0])
        if text_id in seen:
            sys.exit(f"text id {text_id} written twice")
        seen.add(text_id)
        if any(c.strip() == "" for c in cells[1:]):
            sys.exit(f"text id {text_id}: a language is missing")
        yield [c.replace("&shy;", "\u00ad") for c in cells]


def main():
    root = pathlib.Path(__file__).resolve().parent.parent
    parser = argparse.ArgumentParser(description="Writes the interface texts table.")
    parser.add_argument("--content-dir", type=pathlib.Path, default=root / "content",
                        help="folder to write into (default: the repository's content/)")
    content = parser.parse_args().content_dir.resolve()
    out = content / "tables" / "csv_Language.csv"
    out.parent.mkdir(parents=True, exist_ok=True)
    lines = ["ID," + ",".join(LANGUAGES)]
    lines += [",".join(cells) for cells in sorted(rows(), key=lambda c: int(c[0]))]
    out.write_text("\n".join(lines) + "\n", encoding="utf-8", newline="\n")
    shown = out.relative_to(root) if out.is_relative_to(root) else out
    print(f"wrote {shown}: {len(lines) - 1} texts")


if __name__ == "__main__":
    main()
