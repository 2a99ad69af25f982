// The triple-Jad prayer drill. Three Jads attack on staggered eight-tick
// cycles; each attack shows its tell on the attack tick and lands three ticks
// later, graded against the protection prayer active at that moment. The
// host hands the start configuration over as window.__ORVANE_JAD_CONFIG__.
(function () {
  "use strict";

  var TICK_MS = 600;
  var CYCLE = 8;
  var FLIGHT = 3;
  var OFFSETS = [1, 4, 7];
  var HEALERS = 4;

  var given = window.__ORVANE_JAD_CONFIG__ || {};
  var config = {
    seed: typeof given.seed === "number" && isFinite(given.seed) ? given.seed : Date.now(),
    autoStart: given.autoStart === true,
    pauseAfterTick: typeof given.pauseAfterTick === "number" && given.pauseAfterTick >= 1 ? given.pauseAfterTick : null,
    contextActorID: typeof given.contextActorID === "string" ? given.contextActorID : null
  };

  // mulberry32 over the seed folded to 32 bits: the same seed always plays the same drill.
  function makeRandom(seed) {
    var high = Math.floor(seed / 4294967296);
    var state = ((seed >>> 0) ^ (high >>> 0)) >>> 0;
    return function () {
      state = (state + 0x6d2b79f5) >>> 0;
      var t = state;
      t = Math.imul(t ^ (t >>> 15), t | 1);
      t ^= t + Math.imul(t ^ (t >>> 7), t | 61);
      return ((t ^ (t >>> 14)) >>> 0) / 4294967296;
    };
  }

  var random = makeRandom(config.seed);
  var state = {
    seed: config.seed,
    tick: 0,
    running: false,
    prayer: "off",
    graded: 0,
    correct: 0,
    pending: [],
    finishedPause: false
  };
  window.orvaneJadDrill = state;

  function element(id) { return document.getElementById(id); }
  function make(tag, className, text) {
    var node = document.createElement(tag);
    if (className) node.className = className;
    if (text !== undefined) node.textContent = text;
    return node;
  }

  var cards = [];
  function buildJads() {
    var host = element("jads");
    for (var i = 0; i < OFFSETS.length; i++) {
      var id = "jad-" + (i + 1);
      var card = make("article", "jad");
      card.id = id;
      card.appendChild(make("h2", null, "Jad " + (i + 1)));
      var cue = make("div", "cue", "Waiting");
      var next = make("div", "next", "");
      var healers = make("div", "healers");
      for (var h = 1; h <= HEALERS; h++) {
        var healer = make("span", "healer", "Healer " + h);
        healer.id = id + "-healer-" + h;
        healers.appendChild(healer);
      }
      card.appendChild(cue);
      card.appendChild(next);
      card.appendChild(healers);
      host.appendChild(card);
      cards.push({ cue: cue, next: next });
    }
    if (config.contextActorID) {
      var context = document.getElementById(config.contextActorID);
      if (context) context.classList.add("context");
    }
  }

  function showPrayer() {
    var buttons = document.querySelectorAll("button[data-prayer]");
    for (var i = 0; i < buttons.length; i++) {
      buttons[i].classList.toggle("active", buttons[i].getAttribute("data-prayer") === state.prayer);
    }
  }

  function setPrayer(prayer) {
    state.prayer = prayer;
    showPrayer();
  }

  function showFigures() {
    element("tick").textContent = "Tick " + state.tick;
    if (state.graded === 0) {
      element("accuracy").textContent = "Accuracy –";
    } else {
      var percent = Math.round((100 * state.correct) / state.graded);
      element("accuracy").textContent = "Accuracy " + state.correct + " / " + state.graded + " (" + percent + "%)";
    }
    element("toggle").textContent = state.running ? "Pause" : (state.tick === 0 ? "Start" : "Resume");
  }

  function status(text, className) {
    var line = element("status");
    line.textContent = text;
    line.className = className || "quiet";
  }

  function advance() {
    state.tick += 1;
    var t = state.tick;
    // Impacts first: a prayer switched on this tick is too late for this tick's hit.
    var landing = state.pending.filter(function (attack) { return attack.lands === t; });
    state.pending = state.pending.filter(function (attack) { return attack.lands !== t; });
    landing.forEach(function (attack) {
      var good = state.prayer === attack.style;
      state.graded += 1;
      if (good) state.correct += 1;
      cards[attack.jad].cue.textContent = good ? "Blocked" : "Hit!";
      cards[attack.jad].cue.className = "cue " + (good ? "result-good" : "result-bad");
      status("Jad " + (attack.jad + 1) + (good ? ": blocked." : ": wrong prayer."), good ? "result-good" : "result-bad");
    });
    for (var i = 0; i < OFFSETS.length; i++) {
      if (t >= OFFSETS[i] && (t - OFFSETS[i]) % CYCLE === 0) {
        var style = random() < 0.5 ? "magic" : "ranged";
        state.pending.push({ jad: i, style: style, lands: t + FLIGHT });
        cards[i].cue.textContent = style === "magic" ? "Rears up: magic" : "Stomps: ranged";
        cards[i].cue.className = "cue " + style;
        cards[i].next.textContent = "Lands on tick " + (t + FLIGHT);
      }
    }
    if (config.pauseAfterTick !== null && t >= config.pauseAfterTick && !state.finishedPause) {
      state.finishedPause = true;
      state.running = false;
      status("Paused after tick " + t + ".");
    }
    showFigures();
  }

  var timer = null;
  function run() {
    if (timer !== null) return;
    timer = window.setInterval(function () {
      if (state.running) advance();
    }, TICK_MS);
  }

  function toggle() {
    state.running = !state.running;
    if (state.running) status("Watch the tells.");
    showFigures();
  }

  function bindInput() {
    element("toggle").addEventListener("click", toggle);
    var buttons = document.querySelectorAll("button[data-prayer]");
    for (var i = 0; i < buttons.length; i++) {
      buttons[i].addEventListener("click", function (event) {
        setPrayer(event.currentTarget.getAttribute("data-prayer"));
      });
    }
    document.addEventListener("keydown", function (event) {
      if (event.repeat) return;
      if (event.key === "1") setPrayer("magic");
      else if (event.key === "2") setPrayer("ranged");
      else if (event.key === "3") setPrayer("off");
    });
  }

  function start() {
    element("seed").textContent = "Seed " + config.seed;
    buildJads();
    bindInput();
    showPrayer();
    if (config.autoStart) {
      state.running = true;
      status("Watch the tells.");
    }
    showFigures();
    run();
  }

  if (document.readyState === "loading") {
    document.addEventListener("DOMContentLoaded", start);
  } else {
    start();
  }
})();
