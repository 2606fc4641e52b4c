// The public boards: each board's top 100, refreshed every few seconds without a reload,
// and a player's rank, neighbours and achievements (#player=NAME in the address).
"use strict";

const POLL_MS = 4000;
let lang = 0;
let game = null; // the game's board and achievement names
let board = 0; // the board shown
let lastTop = "";
let found = null; // the name searched for

function $(id) {
  return document.getElementById(id);
}

async function getJson(url) {
  const r = await fetch(url, { cache: "no-store" });
  const body = await r.json().catch(() => ({}));
  return { status: r.status, body };
}

function fillRows(tbody, entries, highlight) {
  const rows = entries.map((e) => {
    const tr = document.createElement("tr");
    if (highlight && e.name.toLowerCase() === highlight.toLowerCase()) tr.className = "me";
    for (const [text, cls] of [[dfNumber(e.rank, lang), ""], [e.name, "name"], [dfNumber(e.score, lang), "number"]]) {
      const td = document.createElement("td");
      td.textContent = text;
      if (cls) td.className = cls;
      tr.appendChild(td);
    }
    return tr;
  });
  tbody.replaceChildren(...rows);
}

function boardId() {
  return game.boards[board].id;
}

function drawTabs() {
  const tabs = $("tabs");
  tabs.replaceChildren(
    ...game.boards.map((b, i) => {
      const tab = document.createElement("button");
      tab.type = "button";
      tab.setAttribute("role", "tab");
      tab.id = "tab-" + b.id;
      tab.textContent = b.title[lang];
      tab.setAttribute("aria-selected", i === board ? "true" : "false");
      tab.tabIndex = i === board ? 0 : -1;
      tab.addEventListener("click", () => choose(i));
      tab.addEventListener("keydown", (ev) => {
        const step = { ArrowRight: 1, ArrowLeft: -1, ArrowDown: 1, ArrowUp: -1 }[ev.key];
        if (!step) return;
        ev.preventDefault();
        const next = (board + step + game.boards.length) % game.boards.length;
        choose(next);
        $("tab-" + game.boards[next].id).focus();
      });
      return tab;
    })
  );
  $("board-title").textContent = game.boards[board].title[lang];
}

function choose(i) {
  board = i;
  lastTop = "";
  drawTabs();
  refresh();
  if (found) lookUp(found);
}

async function refresh() {
  try {
    const { status, body } = await getJson(`/v1/public/boards/${boardId()}/top?limit=100`);
    if (status !== 200) throw new Error(status);
    $("offline").hidden = true;
    const text = JSON.stringify(body.entries);
    if (text !== lastTop) {
      lastTop = text;
      fillRows($("board").tBodies[0], body.entries, found);
      $("board-empty").hidden = body.entries.length > 0;
      $("board").hidden = body.entries.length === 0;
    }
    const now = new Date();
    $("updated").dateTime = now.toISOString();
    $("updated").textContent = now.toLocaleTimeString(DF_LANGUAGES[lang].tags[0]);
  } catch (e) {
    $("offline").hidden = false;
  }
}

function achievementName(id) {
  const a = game.achievements.find((x) => x.id === id);
  return a ? [a.title[lang], a.text[lang]] : [id, ""];
}

async function lookUp(name) {
  found = name;
  lastTop = ""; // mark the player in the top list too
  const note = $("found-note");
  try {
    const p = await getJson(`/v1/public/boards/${boardId()}/players/${encodeURIComponent(name)}?span=5`);
    if (p.status === 404) {
      note.textContent = DF_WORDS.noPlayer[lang];
      note.hidden = false;
      $("found-player").hidden = true;
      return;
    }
    if (p.status !== 200) throw new Error(p.status);
    const a = await getJson(`/v1/public/players/${encodeURIComponent(name)}/achievements`);
    const player = p.body.player;
    $("found-name").textContent = player.name;
    $("found-rank").textContent = player.rank > 0 ? dfNumber(player.rank, lang) : "–";
    $("found-score").textContent = player.rank > 0 ? dfNumber(player.score, lang) : "–";
    note.textContent = DF_WORDS.noScore[lang];
    note.hidden = player.rank > 0;
    fillRows($("around").tBodies[0], p.body.around, player.name);
    $("around").hidden = p.body.around.length === 0;
    const list = (a.body.achievements || []).map((x) => {
      const [title, text] = achievementName(x.id);
      const li = document.createElement("li");
      const strong = document.createElement("strong");
      strong.textContent = title;
      const detail = document.createElement("span");
      detail.textContent = (text ? text + " · " : "") + DF_WORDS.unlocked[lang] + " " + dfDate(x.unlocked_ms, lang);
      li.append(strong, detail);
      return li;
    });
    $("achievements").replaceChildren(...list);
    $("no-achievements").hidden = list.length > 0;
    $("found-player").hidden = false;
    refresh();
  } catch (e) {
    $("offline").hidden = false;
  }
}

function fromAddress() {
  const m = /player=([^&]+)/.exec(location.hash);
  if (!m) return;
  const name = decodeURIComponent(m[1]);
  $("find-name").value = name;
  lookUp(name);
}

async function start() {
  lang = dfLanguageIndex();
  dfApplyWords(lang);
  dfLanguageMenu($("language"), lang, (i) => {
    lang = i;
    dfApplyWords(lang);
    lastTop = "";
    drawTabs();
    refresh();
    if (found) lookUp(found);
  });
  const texts = await getJson("/web/game.json");
  game = texts.body;
  drawTabs();
  $("find").addEventListener("submit", (ev) => {
    ev.preventDefault();
    const name = $("find-name").value.trim();
    if (!name) return;
    history.replaceState(null, "", "#player=" + encodeURIComponent(name));
    lookUp(name);
  });
  window.addEventListener("hashchange", fromAddress);
  await refresh();
  fromAddress();
  setInterval(refresh, POLL_MS);
  document.body.dataset.ready = "true";
}

document.addEventListener("DOMContentLoaded", start);
