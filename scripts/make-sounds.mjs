#!/usr/bin/env node
// Remakes the recordings in web/sounds/ (mono, 16-bit, 44,100 Hz, each exactly its length):
// the cat's voice from real recordings shipped in Debian's education packages, trimmed and
// levelled with sox; the interface clicks drawn by this script. Run by hand after changing
// a take; the finished files are committed. Needs apt-get, dpkg-deb and sox with mp3 support
// (Debian: sox libsox-fmt-mp3). Provenance and licences: web/sounds/NOTICE.md.
import { execFileSync } from "node:child_process";
import { mkdtempSync, readdirSync, readFileSync, rmSync, writeFileSync, mkdirSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { Buffer } from "node:buffer";
import { inflateSync } from "node:zlib";

const RATE = 44100;
const out = join(import.meta.dirname, "..", "web", "sounds");

// The package versions the trims below were measured on.
const PACKAGES = {
  gcompris: "gcompris-qt-data=3.1-2",
  tuxpaint: "tuxpaint-stamps-default=2022.06.04-1",
  scratch: "scratch=1.4.0.6~dfsg1-6.1",
};

const SOURCES = {
  gcompris:
    "usr/share/gcompris-qt/rcc/explore_farm_animals.rcc:/gcompris/src/activities/explore_farm_animals/resource/animals/cat.ogg",
  tuxpaint: "usr/share/tuxpaint/stamps/seasonal/halloween/blackcat.ogg",
  scratchMeow: "usr/share/scratch/Media/Sounds/Animal/Meow.wav",
  scratchKitten: "usr/share/scratch/Media/Sounds/Animal/Kitten.wav",
  scratchCat: "usr/share/scratch/Media/Sounds/Animal/Cat.mp3",
};

// Each take: its source, the span taken from it (seconds), fades, and its length.
// The GCompris recording is band-limited to 5 kHz; a low-pass there also removes an
// editing click near its end.
const TAKES = [
  { file: "cat-meow-1", source: "tuxpaint", from: 0.18, to: 1.3, fadeIn: 0.02, fadeOut: 0.1, length: 1.12 },
  {
    file: "cat-meow-3",
    source: "gcompris",
    from: 0.7,
    to: 2.22,
    fadeIn: 0.03,
    fadeOut: 0.06,
    length: 2.05,
    lowpass: 5000,
  },
  { file: "cat-mew-1", source: "scratchMeow", from: 0, to: 0.59, fadeIn: 0.005, fadeOut: 0.03, length: 0.62 },
  {
    file: "cat-mew-2",
    source: "scratchKitten",
    from: 0,
    to: 0.67,
    fadeIn: 0.005,
    fadeOut: 0.12,
    length: 0.67,
  },
  {
    file: "cat-mew-3",
    source: "scratchCat",
    from: 0.03,
    to: 0.5,
    fadeIn: 0.005,
    fadeOut: 0.04,
    length: 0.51,
  },
  {
    file: "cat-mew-4",
    source: "gcompris",
    from: 0,
    to: 0.61,
    fadeIn: 0.01,
    fadeOut: 0.08,
    length: 0.61,
    lowpass: 5000,
  },
];

function run(command, args, options = {}) {
  return execFileSync(command, args, { stdio: ["ignore", "pipe", "inherit"], ...options });
}

/** One file out of a compiled Qt resource bundle (formats 1 to 3, zlib or stored). */
function fromQtResource(bundle, wanted) {
  const bytes = readFileSync(bundle);
  if (bytes.toString("latin1", 0, 4) !== "qres") throw new Error(`${bundle}: not a Qt resource bundle`);
  const [version, tree, data, names] = [4, 8, 12, 16].map((at) => bytes.readUInt32BE(at));
  const nodeSize = version === 1 ? 14 : 22;
  const nameAt = (offset) => {
    const length = bytes.readUInt16BE(names + offset);
    return bytes
      .subarray(names + offset + 6, names + offset + 6 + 2 * length)
      .swap16()
      .toString("utf16le");
  };
  const visit = (index, path) => {
    const at = tree + index * nodeSize;
    const flags = bytes.readUInt16BE(at + 4);
    const here = index === 0 ? "" : `${path}/${nameAt(bytes.readUInt32BE(at))}`;
    if (flags & 2) {
      const [count, first] = [bytes.readUInt32BE(at + 6), bytes.readUInt32BE(at + 10)];
      for (let child = first; child < first + count; child++) {
        const found = visit(child, here);
        if (found) return found;
      }
      return null;
    }
    if (here !== wanted) return null;
    const start = data + bytes.readUInt32BE(at + 10);
    const blob = bytes.subarray(start + 4, start + 4 + bytes.readUInt32BE(start));
    if (flags & 4) throw new Error(`${wanted}: zstd-compressed resources are not supported`);
    return flags & 1 ? inflateSync(blob.subarray(4)) : Buffer.from(blob);
  };
  const file = visit(0, "");
  if (!file) throw new Error(`${bundle}: no ${wanted}`);
  return file;
}

function unpackSources(work) {
  const root = join(work, "root");
  run("apt-get", ["download", ...Object.values(PACKAGES)], { cwd: work });
  for (const deb of readdirSync(work).filter((name) => name.endsWith(".deb"))) {
    run("dpkg-deb", ["-x", join(work, deb), root]);
  }
  const paths = {};
  for (const [name, where] of Object.entries(SOURCES)) {
    const [file, inside] = where.split(":");
    if (!inside) {
      paths[name] = join(root, file);
      continue;
    }
    paths[name] = join(work, `${name}${inside.slice(inside.lastIndexOf("."))}`);
    writeFileSync(paths[name], fromQtResource(join(root, file), inside));
  }
  return paths;
}

function makeTake(take, paths) {
  const samples = Math.round(take.length * RATE);
  const span = take.to - take.from;
  // -R: the same dither noise on every run, so remade files are identical.
  // prettier-ignore
  run("sox", [
    "-R",
    paths[take.source],
    "-r", String(RATE), "-b", "16", "-c", "1",
    join(out, `${take.file}.wav`),
    "remix", "-",
    "trim", String(take.from), String(span),
    "highpass", "60",
    ...(take.lowpass ? ["sinc", `-${take.lowpass}`] : []),
    "fade", "q", String(take.fadeIn), String(span), String(take.fadeOut),
    "norm", "-1",
    "rate", "-v", String(RATE),
    "pad", "0", String(take.length),
    "trim", "0", `${samples}s`,
  ]);
}

// The interface clicks: short tones and ticks, drawn sample by sample.
function seededNoise(seed) {
  let state = seed;
  return () => {
    state = (state * 1103515245 + 12345) % 2147483648;
    return (state / 2147483648) * 2 - 1;
  };
}

function tone(t, frequency, decay) {
  return Math.sin(2 * Math.PI * frequency * t) * Math.exp(-t / decay);
}

/** A glide from one pitch to another with a soft start and a quick fall. */
function blip(seconds, from, to) {
  let phase = 0;
  return (t) => {
    phase += (2 * Math.PI * (from + ((to - from) * t) / seconds)) / RATE;
    return Math.sin(phase) * Math.min(1, t / 0.006) * Math.exp(-t / (seconds / 4));
  };
}

function tick(noise) {
  let smooth = 0;
  return (t) => {
    smooth += 0.5 * (noise() - smooth);
    return 0.7 * tone(t, 2100, 0.005) + 0.3 * tone(t, 3300, 0.003) + 0.25 * smooth * Math.exp(-t / 0.0015);
  };
}

const CLICKS = {
  "ui-tap": { length: 0.04, sound: tick(seededNoise(1)) },
  "ui-open": { length: 0.15, sound: blip(0.15, 520, 880) },
  "ui-close": { length: 0.15, sound: blip(0.15, 880, 520) },
  "ui-wear": {
    length: 0.1,
    sound: (() => {
      const noise = seededNoise(2);
      let low = 0;
      let lower = 0;
      return (t) => {
        low += 0.3 * (noise() - low);
        lower += 0.03 * (low - lower);
        const swish = (low - lower) * Math.sin((Math.PI * t) / 0.1) * 2;
        return swish + 0.35 * tone(t, 1240, 0.02) * Math.min(1, t / 0.004);
      };
    })(),
  },
  "ui-buy": {
    length: 0.29,
    sound: (t) => {
      // Two coin rings, each struck with a 2 ms attack so neither clicks.
      const ring = (at, f, decay) => (at < 0 ? 0 : tone(at, f, decay) * Math.min(1, at / 0.002));
      const first = 0.6 * ring(t, 1568, 0.05) + 0.2 * ring(t, 3136, 0.03);
      const second = ring(t - 0.07, 2093, 0.08) + 0.25 * ring(t - 0.07, 4186, 0.04);
      return first + second;
    },
  },
  "ui-toggle": {
    length: 0.14,
    sound: (() => {
      const first = tick(seededNoise(3));
      const second = tick(seededNoise(4));
      return (t) => first(t) + (t >= 0.06 ? 0.8 * second(t - 0.06) : 0);
    })(),
  },
};

function writeWav(path, samples) {
  const header = Buffer.alloc(44);
  header.write("RIFF", 0, "latin1");
  header.writeUInt32LE(36 + samples.length * 2, 4);
  header.write("WAVEfmt ", 8, "latin1");
  header.writeUInt32LE(16, 16);
  header.writeUInt16LE(1, 20); // PCM
  header.writeUInt16LE(1, 22); // mono
  header.writeUInt32LE(RATE, 24);
  header.writeUInt32LE(RATE * 2, 28);
  header.writeUInt16LE(2, 32);
  header.writeUInt16LE(16, 34);
  header.write("data", 36, "latin1");
  header.writeUInt32LE(samples.length * 2, 40);
  const body = Buffer.alloc(samples.length * 2);
  samples.forEach((sample, i) =>
    body.writeInt16LE(Math.round(Math.max(-1, Math.min(1, sample)) * 32767), i * 2),
  );
  writeFileSync(path, Buffer.concat([header, body]));
}

function makeClick(name, { length, sound }) {
  const count = Math.round(length * RATE);
  const samples = Array.from({ length: count }, (_, i) => sound(i / RATE));
  // Level to -3 dBFS and close with a 2 ms fade, so the end never clicks.
  const peak = Math.max(...samples.map(Math.abs));
  const fade = Math.round(0.002 * RATE);
  const levelled = samples.map((x, i) => ((x * 0.708) / peak) * Math.min(1, (count - 1 - i) / fade));
  writeWav(join(out, `${name}.wav`), levelled);
}

mkdirSync(out, { recursive: true });
for (const [name, click] of Object.entries(CLICKS)) makeClick(name, click);
const work = mkdtempSync(join(tmpdir(), "purrloft-sounds-"));
try {
  const paths = unpackSources(work);
  for (const take of TAKES) makeTake(take, paths);
} finally {
  rmSync(work, { recursive: true, force: true });
}
console.log(`made ${Object.keys(CLICKS).length + TAKES.length} recordings in ${out}`);
