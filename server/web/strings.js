// The pages' own words in the game's ten languages, in the order of the game's text table
// (EN KO JP CN CN2 FR SP GE PO RU). Board and achievement names come from the game itself
// (/web/game.json).
"use strict";

const DF_LANGUAGES = [
  { code: "EN", name: "English", tags: ["en"] },
  { code: "KO", name: "한국어", tags: ["ko"] },
  { code: "JP", name: "日本語", tags: ["ja"] },
  { code: "CN", name: "简体中文", tags: ["zh-cn", "zh-hans", "zh-sg", "zh"] },
  { code: "CN2", name: "繁體中文", tags: ["zh-tw", "zh-hant", "zh-hk", "zh-mo"] },
  { code: "FR", name: "Français", tags: ["fr"] },
  { code: "SP", name: "Español", tags: ["es"] },
  { code: "GE", name: "Deutsch", tags: ["de"] },
  { code: "PO", name: "Português", tags: ["pt"] },
  { code: "RU", name: "Русский", tags: ["ru"] },
];

const DF_WORDS = {
  boards: ["Leaderboards", "순위표", "ランキング", "排行榜", "排行榜", "Classements", "Clasificaciones", "Bestenlisten", "Classificações", "Таблицы лидеров"],
  language: ["Language", "언어", "言語", "语言", "語言", "Langue", "Idioma", "Sprache", "Idioma", "Язык"],
  rank: ["Rank", "순위", "順位", "排名", "排名", "Rang", "Puesto", "Rang", "Posição", "Место"],
  player: ["Player", "플레이어", "プレイヤー", "玩家", "玩家", "Joueur", "Jugador", "Spieler", "Jogador", "Игрок"],
  score: ["Score", "점수", "スコア", "分数", "分數", "Score", "Puntuación", "Punkte", "Pontuação", "Очки"],
  top: ["Top 100", "상위 100", "トップ100", "前100名", "前100名", "Top 100", "Top 100", "Top 100", "Top 100", "Топ-100"],
  empty: ["No scores on this board yet.", "이 순위표에는 아직 점수가 없습니다.", "このランキングにはまだスコアがありません。", "此排行榜还没有分数。", "此排行榜還沒有分數。", "Aucun score sur ce classement pour l'instant.", "Todavía no hay puntuaciones en esta clasificación.", "In dieser Bestenliste gibt es noch keine Punkte.", "Ainda não há pontuações nesta classificação.", "В этой таблице пока нет очков."],
  find: ["Find a player", "플레이어 찾기", "プレイヤーを探す", "查找玩家", "尋找玩家", "Trouver un joueur", "Buscar un jugador", "Spieler suchen", "Procurar um jogador", "Найти игрока"],
  search: ["Search", "찾기", "検索", "搜索", "搜尋", "Chercher", "Buscar", "Suchen", "Procurar", "Искать"],
  noPlayer: ["No player by that name.", "그 이름의 플레이어가 없습니다.", "その名前のプレイヤーはいません。", "没有这个名字的玩家。", "沒有這個名字的玩家。", "Aucun joueur de ce nom.", "No hay ningún jugador con ese nombre.", "Kein Spieler mit diesem Namen.", "Nenhum jogador com esse nome.", "Игрока с таким именем нет."],
  noScore: ["This player has no score on this board yet.", "이 플레이어는 이 순위표에 아직 점수가 없습니다.", "このプレイヤーはこのランキングにまだスコアがありません。", "该玩家在此排行榜上还没有分数。", "該玩家在此排行榜上還沒有分數。", "Ce joueur n'a pas encore de score sur ce classement.", "Este jugador aún no tiene puntuación en esta clasificación.", "Dieser Spieler hat in dieser Bestenliste noch keine Punkte.", "Este jogador ainda não tem pontuação nesta classificação.", "У этого игрока пока нет очков в этой таблице."],
  around: ["Around the player", "주변 순위", "周辺の順位", "附近的排名", "附近的排名", "Autour du joueur", "Alrededor del jugador", "Rund um den Spieler", "Em volta do jogador", "Рядом с игроком"],
  achievements: ["Achievements", "업적", "実績", "成就", "成就", "Succès", "Logros", "Erfolge", "Conquistas", "Достижения"],
  noAchievements: ["No achievements yet.", "아직 업적이 없습니다.", "まだ実績はありません。", "还没有成就。", "還沒有成就。", "Aucun succès pour l'instant.", "Todavía no hay logros.", "Noch keine Erfolge.", "Ainda não há conquistas.", "Достижений пока нет."],
  unlocked: ["Unlocked", "달성", "達成日", "解锁于", "解鎖於", "Obtenu le", "Conseguido el", "Erreicht am", "Obtida em", "Получено"],
  offline: ["The server cannot be reached. Trying again…", "서버에 연결할 수 없습니다. 다시 시도하는 중…", "サーバーに接続できません。再試行しています…", "无法连接服务器。正在重试…", "無法連線伺服器。正在重試…", "Le serveur est injoignable. Nouvel essai…", "No se puede contactar con el servidor. Reintentando…", "Der Server ist nicht erreichbar. Neuer Versuch…", "Não foi possível contatar o servidor. Tentando de novo…", "Сервер недоступен. Повторная попытка…"],
  updated: ["Updated", "갱신", "更新", "更新于", "更新於", "Mis à jour", "Actualizado", "Aktualisiert", "Atualizado", "Обновлено"],
  operator: ["Coupon operator", "쿠폰 관리", "クーポン管理", "优惠券管理", "優惠券管理", "Gestion des coupons", "Gestión de cupones", "Gutscheinverwaltung", "Gestão de cupons", "Управление купонами"],
  name: ["Name", "이름", "名前", "名称", "名稱", "Nom", "Nombre", "Name", "Nome", "Имя"],
  secret: ["Secret", "비밀 키", "秘密鍵", "密钥", "密鑰", "Secret", "Secreto", "Geheimnis", "Segredo", "Секрет"],
  signIn: ["Sign in", "로그인", "サインイン", "登录", "登入", "Se connecter", "Iniciar sesión", "Anmelden", "Entrar", "Войти"],
  signOut: ["Sign out", "로그아웃", "サインアウト", "退出登录", "登出", "Se déconnecter", "Cerrar sesión", "Abmelden", "Sair", "Выйти"],
  signedInAs: ["Signed in as", "로그인한 사용자", "サインイン中", "已登录", "已登入", "Connecté en tant que", "Sesión iniciada como", "Angemeldet als", "Conectado como", "Вход выполнен как"],
  coupons: ["Coupons", "쿠폰", "クーポン", "优惠券", "優惠券", "Coupons", "Cupones", "Gutscheine", "Cupons", "Купоны"],
  noCoupons: ["No coupons yet: add the first one below.", "아직 쿠폰이 없습니다. 아래에서 첫 쿠폰을 추가하세요.", "クーポンはまだありません。下で最初の1枚を追加してください。", "还没有优惠券：在下方添加第一张。", "還沒有優惠券：在下方新增第一張。", "Aucun coupon pour l'instant : ajoutez le premier ci-dessous.", "Todavía no hay cupones: añade el primero abajo.", "Noch keine Gutscheine: Lege unten den ersten an.", "Ainda não há cupons: adicione o primeiro abaixo.", "Купонов пока нет: добавьте первый ниже."],
  code: ["Code", "코드", "コード", "代码", "代碼", "Code", "Código", "Code", "Código", "Код"],
  reward: ["Reward (gems; 99 resets the timers)", "보상 (젬, 99는 타이머 초기화)", "報酬（ジェム、99はタイマーのリセット）", "奖励（宝石；99 为重置计时）", "獎勵（寶石；99 為重置計時）", "Récompense (gemmes ; 99 remet les minuteurs à zéro)", "Recompensa (gemas; 99 reinicia los temporizadores)", "Belohnung (Edelsteine; 99 setzt die Timer zurück)", "Recompensa (gemas; 99 reinicia os temporizadores)", "Награда (самоцветы; 99 сбрасывает таймеры)"],
  rewardShort: ["Gems", "젬", "ジェム", "宝石", "寶石", "Gemmes", "Gemas", "Edelsteine", "Gemas", "Самоцветы"],
  uses: ["Uses", "사용 횟수", "使用回数", "次数", "次數", "Utilisations", "Usos", "Einlösungen", "Usos", "Использований"],
  left: ["Left", "남음", "残り", "剩余", "剩餘", "Restantes", "Quedan", "Übrig", "Restantes", "Осталось"],
  lastDay: ["Last day", "마지막 날", "最終日", "最后一天", "最後一天", "Dernier jour", "Último día", "Letzter Tag", "Último dia", "Последний день"],
  state: ["State", "상태", "状態", "状态", "狀態", "État", "Estado", "Zustand", "Estado", "Состояние"],
  active: ["Active", "사용 가능", "有効", "有效", "有效", "Actif", "Activo", "Aktiv", "Ativo", "Активен"],
  disabled: ["Disabled", "사용 중지됨", "停止中", "已停用", "已停用", "Désactivé", "Desactivado", "Gesperrt", "Desativado", "Отключён"],
  expired: ["Expired", "만료됨", "期限切れ", "已过期", "已過期", "Expiré", "Caducado", "Abgelaufen", "Expirado", "Истёк"],
  usedUp: ["Used up", "소진됨", "使い切り", "已用完", "已用完", "Épuisé", "Agotado", "Aufgebraucht", "Esgotado", "Исчерпан"],
  add: ["Add coupon", "쿠폰 추가", "クーポンを追加", "添加优惠券", "新增優惠券", "Ajouter le coupon", "Añadir cupón", "Gutschein anlegen", "Adicionar cupom", "Добавить купон"],
  disable: ["Disable", "사용 중지", "停止", "停用", "停用", "Désactiver", "Desactivar", "Sperren", "Desativar", "Отключить"],
  refused: ["Refused:", "거부됨:", "拒否されました：", "被拒绝：", "被拒絕：", "Refusé :", "Rechazado:", "Abgelehnt:", "Recusado:", "Отклонено:"],
  done: ["Saved.", "저장했습니다.", "保存しました。", "已保存。", "已儲存。", "Enregistré.", "Guardado.", "Gespeichert.", "Salvo.", "Сохранено."],
};

// The language to show: the one the player chose here before, else the browser's.
function dfLanguageIndex() {
  const chosen = localStorage.getItem("df_language");
  const byCode = DF_LANGUAGES.findIndex((l) => l.code === chosen);
  if (byCode >= 0) return byCode;
  for (const wanted of navigator.languages || [navigator.language || "en"]) {
    const tag = wanted.toLowerCase();
    const exact = DF_LANGUAGES.findIndex((l) => l.tags.includes(tag));
    if (exact >= 0) return exact;
    const base = DF_LANGUAGES.findIndex((l) => l.tags.includes(tag.split("-")[0]));
    if (base >= 0) return base;
  }
  return 0;
}

// Fills the language menu and calls `changed(index)` when the player picks another.
function dfLanguageMenu(select, index, changed) {
  DF_LANGUAGES.forEach((l, i) => {
    const option = document.createElement("option");
    option.value = l.code;
    option.textContent = l.name;
    option.lang = l.tags[0];
    if (i === index) option.selected = true;
    select.appendChild(option);
  });
  select.addEventListener("change", () => {
    localStorage.setItem("df_language", select.value);
    changed(DF_LANGUAGES.findIndex((l) => l.code === select.value));
  });
}

// Every element with data-word="key" shows that word.
function dfApplyWords(index) {
  document.documentElement.lang = DF_LANGUAGES[index].tags[0];
  for (const el of document.querySelectorAll("[data-word]")) {
    el.textContent = DF_WORDS[el.dataset.word][index];
  }
  for (const el of document.querySelectorAll("[data-placeholder]")) {
    el.placeholder = DF_WORDS[el.dataset.placeholder][index];
  }
}

function dfNumber(n, index) {
  return Number(n).toLocaleString(DF_LANGUAGES[index].tags[0]);
}

function dfDate(ms, index) {
  return new Date(ms).toLocaleDateString(DF_LANGUAGES[index].tags[0], { timeZone: "UTC" });
}
