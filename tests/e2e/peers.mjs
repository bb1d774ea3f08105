// Programs nobody here wrote, from Debian's packages, started on the test's desktop: a media
// player that speaks MPRIS (mpv with mpv-mpris).
import { spawn } from "node:child_process";
import { Buffer } from "node:buffer";
import { existsSync, writeFileSync } from "node:fs";

/** Where Debian's mpv-mpris keeps the plug-in mpv loads. */
export const mprisPlugin = ["/usr/lib/mpv-mpris/mpris.so", "/etc/mpv/scripts/mpris.so"].find((p) =>
  existsSync(p),
);

/** Writes a WAV file of a quiet 440 Hz tone: 16-bit mono at 44,100 samples a second. */
export function writeTone(path, seconds) {
  const rate = 44100;
  const samples = Math.round(rate * seconds);
  const wav = Buffer.alloc(44 + samples * 2);
  wav.write("RIFF", 0);
  wav.writeUInt32LE(36 + samples * 2, 4);
  wav.write("WAVEfmt ", 8);
  wav.writeUInt32LE(16, 16);
  wav.writeUInt16LE(1, 20); // PCM
  wav.writeUInt16LE(1, 22); // mono
  wav.writeUInt32LE(rate, 24);
  wav.writeUInt32LE(rate * 2, 28);
  wav.writeUInt16LE(2, 32);
  wav.writeUInt16LE(16, 34);
  wav.write("data", 36);
  wav.writeUInt32LE(samples * 2, 40);
  for (let i = 0; i < samples; i++) {
    wav.writeInt16LE(Math.round(3000 * Math.sin((2 * Math.PI * 440 * i) / rate)), 44 + i * 2);
  }
  writeFileSync(path, wav);
}

/** mpv playing `file` over and over without sound or picture, its MPRIS plug-in loaded. */
export function startMpv(env, file) {
  return spawn(
    "mpv",
    [
      "--no-config",
      `--script=${mprisPlugin}`,
      "--ao=null",
      "--vo=null",
      "--no-video",
      "--loop-file=inf",
      "--really-quiet",
      file,
    ],
    { env, stdio: "ignore" },
  );
}
