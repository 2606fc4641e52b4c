// The coupon operator's page: sign in with a credential set on the server, list the
// coupons, add one, disable one. Every change carries the session's CSRF token.
"use strict";

let lang = 0;
let csrf = "";

function $(id) {
  return document.getElementById(id);
}

function say(text, bad) {
  const m = $("message");
  m.textContent = text;
  m.className = bad ? "message bad" : "message";
  m.hidden = !text;
}

async function call(method, url, body) {
  const headers = { "Content-Type": "application/json" };
  if (csrf) headers["X-CSRF-Token"] = csrf;
  const r = await fetch(url, { method, headers, body: body ? JSON.stringify(body) : undefined, credentials: "same-origin", cache: "no-store" });
  const answer = await r.json().catch(() => ({}));
  return { status: r.status, body: answer };
}

function show(signedIn, name) {
  $("sign-in").hidden = signedIn;
  $("desk").hidden = !signedIn;
  $("who").textContent = name || "";
  if (!signedIn) $("operator-name").focus();
}

function stateOf(c) {
  if (c.disabled) return DF_WORDS.disabled[lang];
  if (c.expired) return DF_WORDS.expired[lang];
  if (c.left === 0) return DF_WORDS.usedUp[lang];
  return DF_WORDS.active[lang];
}

async function loadCoupons() {
  const r = await call("GET", "/operator/api/coupons");
  if (r.status === 401) return show(false);
  if (r.status !== 200) return say(DF_WORDS.refused[lang] + " " + (r.body.error || r.status), true);
  const rows = r.body.coupons.map((c) => {
    const tr = document.createElement("tr");
    tr.dataset.code = c.code;
    const cells = [
      [c.code, "code"],
      [dfNumber(c.reward, lang), "number"],
      [dfNumber(c.uses, lang), "number"],
      [dfNumber(c.left, lang), "number"],
      [c.last_day, ""],
      [stateOf(c), "state"],
    ];
    for (const [text, cls] of cells) {
      const td = document.createElement("td");
      td.textContent = text;
      if (cls) td.className = cls;
      tr.appendChild(td);
    }
    const td = document.createElement("td");
    if (!c.disabled) {
      const b = document.createElement("button");
      b.type = "button";
      b.className = "secondary disable";
      b.textContent = DF_WORDS.disable[lang];
      b.setAttribute("aria-label", DF_WORDS.disable[lang] + " " + c.code);
      b.addEventListener("click", () => disable(c.code));
      td.appendChild(b);
    }
    tr.appendChild(td);
    return tr;
  });
  $("coupons").tBodies[0].replaceChildren(...rows);
  $("coupons").hidden = rows.length === 0;
  $("no-coupons").hidden = rows.length > 0;
}

async function disable(code) {
  const r = await call("POST", `/operator/api/coupons/${encodeURIComponent(code)}/disable`);
  if (r.status !== 200) say(DF_WORDS.refused[lang] + " " + (r.body.error || r.status), true);
  else say(DF_WORDS.done[lang], false);
  await loadCoupons();
}

async function start() {
  lang = dfLanguageIndex();
  dfApplyWords(lang);
  dfLanguageMenu($("language"), lang, (i) => {
    lang = i;
    dfApplyWords(lang);
    if (!$("desk").hidden) loadCoupons();
  });
  $("sign-in-form").addEventListener("submit", async (ev) => {
    ev.preventDefault();
    const r = await call("POST", "/operator/api/session", { name: $("operator-name").value, secret: $("operator-secret").value });
    $("operator-secret").value = "";
    if (r.status !== 200) return say(DF_WORDS.refused[lang] + " " + (r.body.error || r.status), true);
    csrf = r.body.csrf;
    say("", false);
    show(true, r.body.name);
    await loadCoupons();
  });
  $("sign-out").addEventListener("click", async () => {
    await call("DELETE", "/operator/api/session");
    csrf = "";
    show(false);
  });
  $("add-form").addEventListener("submit", async (ev) => {
    ev.preventDefault();
    const body = {
      code: $("new-code").value.trim(),
      reward: Number($("new-reward").value),
      uses: Number($("new-uses").value),
      last_day: $("new-last-day").value,
    };
    const r = await call("POST", "/operator/api/coupons", body);
    if (r.status !== 201) {
      say(DF_WORDS.refused[lang] + " " + (r.body.error || r.status), true);
    } else {
      say(DF_WORDS.done[lang], false);
      $("add-form").reset();
    }
    await loadCoupons();
  });
  const who = await call("GET", "/operator/api/session");
  if (who.status === 200) {
    csrf = who.body.csrf;
    show(true, who.body.name);
    await loadCoupons();
  } else {
    show(false);
  }
  document.body.dataset.ready = "true";
}

document.addEventListener("DOMContentLoaded", start);
