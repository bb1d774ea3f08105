// The intro film's story in numbers: where the person, the camera and the cat are at time t.
// Positions are world units along the street; times are seconds since the film began.
import { clamp, easeOut, smoothstep } from "../../shared/easing";

export const FILM_LENGTH = 25.2;
/** From then on the frame is plain cream. */
export const WARM_AT = 22.6;
export const CREAM = "#FFF1DC";
export const PACE = 150;
export const STRIDE = 172;
export const STANCE_SHARE = 0.62;
export const THIGH = 122;
export const SHIN = 118;
export const STEP_HEIGHT = 24;
const STEP = 1 / 120;
const CAT_GAP = 172;
const CAT_SPEED = 260;

export interface FilmLayout {
  /** The ground line above the frame's bottom, px. */
  ground: number;
  walkZoom: number;
  wideZoom: number;
  closeZoom: number;
  /** Where the person is kept, as a share of the width. */
  share: number;
  caption: number;
}

export const layouts = {
  island: { ground: 46, walkZoom: 0.55, wideZoom: 0.17, closeZoom: 0.44, share: 0.7, caption: 13 },
  still: { ground: 92, walkZoom: 1, wideZoom: 0.46, closeZoom: 0.86, share: 0.62, caption: 19 },
} as const satisfies Record<string, FilmLayout>;

/** The pavement's depth: the street where they walk lies this far behind the kerb on the ground line. */
export const PAVEMENT = 40;

/** The line they walk on, px from the top of a frame `height` tall. */
export function walkLine(height: number, layout: FilmLayout, zoom: number): number {
  return height - layout.ground - PAVEMENT * zoom;
}

/** smooth(a, b) of the film: the smoothstep of t between a and b. */
export function smooth(t: number, a: number, b: number): number {
  return smoothstep(clamp((t - a) / (b - a), 0, 1));
}

/** The person's walking speed as a share of the pace. */
function speedShare(t: number): number {
  if (t < 9) return 1 - smooth(t, 4, 4.8);
  return 1.2 * (smooth(t, 9, 9.6) - smooth(t, 13, 13.8));
}

// The position integrated once, in steps of 1/120 s.
const positions: number[] = [0];
for (let i = 1; i * STEP <= FILM_LENGTH + STEP; i++) {
  const mid = (i - 0.5) * STEP;
  positions.push((positions[i - 1] ?? 0) + PACE * speedShare(mid) * STEP);
}

/** The person's position along the street (before stepping into the doorway). */
export function streetX(t: number): number {
  const at = clamp(t, 0, FILM_LENGTH) / STEP;
  const i = Math.floor(at);
  const a = positions[i] ?? positions[positions.length - 1] ?? 0;
  const b = positions[i + 1] ?? a;
  return a + (b - a) * (at - i);
}

export const firstStop = streetX(5);
export const lastStop = streetX(14);
export const doorX = lastStop + 64;

/** The person with the last 64 units into the doorway. */
export function personX(t: number): number {
  return streetX(t) + 64 * smooth(t, 15, 16.3);
}

export function personAlpha(t: number): number {
  return 1 - smooth(t, 15.6, 16.4);
}

export interface Camera {
  /** The world position kept at the layout's share of the width. */
  focus: number;
  zoom: number;
}

export function cameraAt(t: number, layout: FilmLayout): Camera {
  let focus = personX(Math.max(0, t - 0.35));
  let zoom = layout.walkZoom;
  const wide = smooth(t, 16, 17.6);
  focus += (doorX - 70 - focus) * wide;
  zoom += (layout.wideZoom - zoom) * wide;
  const close = smooth(t, 18.3, 19.8);
  focus += (doorX - 120 - focus) * close;
  zoom += (layout.closeZoom - zoom) * close;
  return { focus, zoom };
}

/** World x to frame x. */
export function screenX(x: number, camera: Camera, width: number, layout: FilmLayout): number {
  return width * layout.share + (x - camera.focus) * camera.zoom;
}

export interface CatPlace {
  visible: boolean;
  x: number;
  /** Height above the street (the door step), world units. */
  lift: number;
  alpha: number;
}

const ENTRY_AT = 5.4;

interface Entry {
  from: number;
  to: number;
  length: number;
  fades: boolean;
}

/** The cat's entry from the left edge, which depends on how much the camera shows. */
export function catEntry(width: number, layout: FilmLayout): Entry {
  const to = firstStop - CAT_GAP;
  const camera = cameraAt(ENTRY_AT, layout);
  const leftEdge = camera.focus - (width * layout.share) / camera.zoom;
  const from = Math.min(firstStop - 430, leftEdge - 80);
  if (to - from > CAT_SPEED * 1.9) return { from: to - CAT_SPEED * 1.9, to, length: 1.9, fades: true };
  return { from, to, length: Math.max(1.3, (to - from) / CAT_SPEED), fades: false };
}

export function catAt(t: number, width: number, layout: FilmLayout): CatPlace {
  if (t < ENTRY_AT) return { visible: false, x: 0, lift: 0, alpha: 0 };
  const entry = catEntry(width, layout);
  if (t < ENTRY_AT + entry.length) {
    const u = (t - ENTRY_AT) / entry.length;
    const x = entry.from + (entry.to - entry.from) * (0.5 * u + 0.5 * easeOut(u));
    const alpha = entry.fades ? smooth(t, ENTRY_AT, 5.8) : 1;
    return { visible: true, x, lift: 0, alpha };
  }
  if (t < 19.4) return { visible: true, x: streetX(t - 0.5) - CAT_GAP, lift: 0, alpha: 1 };
  const u = smooth(t, 19.4, 21.1);
  const from = lastStop - CAT_GAP;
  return {
    visible: true,
    x: from + (doorX - from) * u,
    lift: STEP_HEIGHT * clamp((u - 0.7) / 0.3, 0, 1),
    alpha: 1,
  };
}

/** The cat's speed, world units per second. */
export function catSpeed(t: number, width: number, layout: FilmLayout): number {
  const dt = 1 / 60;
  return (catAt(t + dt, width, layout).x - catAt(t - dt, width, layout).x) / (2 * dt);
}

export interface Caption {
  from: number;
  to: number;
  text: string;
}

export const captions: readonly Caption[] = [
  { from: 0.9, to: 4.5, text: "You were walking home, like on any other evening…" },
  { from: 5.2, to: 9, text: "…until you noticed you weren't alone." },
  { from: 9.5, to: 13.6, text: "He followed you all the way to your door." },
  { from: 14.1, to: 17, text: "And when the door opened…" },
  { from: 18.6, to: 21.9, text: "…he walked right in, like he'd always lived here." },
];

export const ENDING = "And now, this is his home too.";
export const TYPING_RATE = 30;

/** The caption on screen at t: its text so far (typed at 30 characters a second) and its alpha. */
export function captionAt(t: number): { caption: Caption; typed: string; alpha: number } | null {
  const caption = captions.find((c) => t >= c.from && t < c.to);
  if (!caption) return null;
  const letters = [...caption.text];
  const typed = letters
    .slice(0, Math.min(letters.length, Math.floor((t - caption.from) * TYPING_RATE)))
    .join("");
  const alpha = 1 - smooth(t, caption.to - 0.4, caption.to);
  return { caption, typed, alpha };
}
