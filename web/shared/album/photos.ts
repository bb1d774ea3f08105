// The album's photos: JPEG files kept by the Host, or data URLs in local storage outside it.
// Pages move the bytes as Base64 text.
import { host, type HostLink } from "../bridge";

export const jpegQuality = 0.85;
export const jpegPrefix = "data:image/jpeg;base64,";
/** Outside the Host a photo is kept in local storage under this prefix and its name. */
export const localPhotoPrefix = "albumPhoto:";

type PhotoStorage = Pick<Storage, "getItem" | "setItem">;

export interface AlbumPhotoDeps {
  link: Pick<HostLink, "insideHost" | "invokeCommand">;
  storage?: PhotoStorage | null;
  /** Milliseconds since the epoch. */
  nowMs?: () => number;
  random?: () => number;
  /** The canvas as JPEG in Base64, without the data-URL prefix; null when it cannot be had. */
  encode?: (canvas: HTMLCanvasElement) => Promise<string | null>;
}

function browserStorage(): PhotoStorage | null {
  try {
    return globalThis.localStorage ?? null;
  } catch {
    return null;
  }
}

/** Random base-36 characters ("k3x9"). */
export function base36Tail(random: () => number, length: number): string {
  let tail = "";
  for (let i = 0; i < length; i++) tail += Math.min(35, Math.floor(random() * 36)).toString(36);
  return tail;
}

/** "1741338000000-k3x9qa.jpg": the time in milliseconds and six random base-36 characters. */
export function photoName(nowMs: number, random: () => number): string {
  return `${Math.floor(nowMs)}-${base36Tail(random, 6)}.jpg`;
}

function blobBase64(blob: Blob): Promise<string | null> {
  return new Promise((resolve) => {
    const reader = new FileReader();
    reader.onload = () => {
      const url = typeof reader.result === "string" ? reader.result : "";
      const comma = url.indexOf(",");
      resolve(comma >= 0 ? url.slice(comma + 1) : null);
    };
    reader.onerror = () => resolve(null);
    reader.readAsDataURL(blob);
  });
}

/** Encoded off the page's thread as a blob, then read back as Base64. */
export function encodeJpeg(canvas: HTMLCanvasElement): Promise<string | null> {
  return new Promise((resolve) => {
    try {
      canvas.toBlob((blob) => resolve(blob ? blobBase64(blob) : null), "image/jpeg", jpegQuality);
    } catch {
      // A tainted or zero-sized canvas gives no picture.
      resolve(null);
    }
  });
}

export class AlbumPhotos {
  private readonly link: AlbumPhotoDeps["link"];
  private readonly storage: PhotoStorage | null;
  private readonly nowMs: () => number;
  private readonly random: () => number;
  private readonly encode: (canvas: HTMLCanvasElement) => Promise<string | null>;

  constructor(deps: AlbumPhotoDeps) {
    this.link = deps.link;
    this.storage = deps.storage === undefined ? browserStorage() : deps.storage;
    this.nowMs = deps.nowMs ?? Date.now;
    this.random = deps.random ?? Math.random;
    this.encode = deps.encode ?? encodeJpeg;
  }

  /** Stores the canvas as a new photo; its name, or null when there was nothing to keep or it failed. */
  async save(canvas: HTMLCanvasElement | null): Promise<string | null> {
    if (!canvas) return null;
    const data = await this.encode(canvas);
    if (data === null) return null;
    const name = photoName(this.nowMs(), this.random);
    if (this.link.insideHost) {
      const saved = await this.link.invokeCommand("album_save_photo", { name, data });
      return saved === true ? name : null;
    }
    try {
      if (!this.storage) return null;
      this.storage.setItem(localPhotoPrefix + name, jpegPrefix + data);
      return name;
    } catch {
      // Full local storage: the page goes without its photo.
      return null;
    }
  }

  /** The photo as a data URL, or null. */
  async load(name: string): Promise<string | null> {
    if (this.link.insideHost) {
      const data = await this.link.invokeCommand("album_photo", { name });
      return typeof data === "string" ? jpegPrefix + data : null;
    }
    try {
      const url = this.storage?.getItem(localPhotoPrefix + name) ?? null;
      return url?.startsWith(jpegPrefix) ? url : null;
    } catch {
      return null;
    }
  }
}

export const albumPhotos = new AlbumPhotos({ link: host });
export const saveAlbumPhoto = (canvas: HTMLCanvasElement | null) => albumPhotos.save(canvas);
export const loadAlbumPhoto = (name: string) => albumPhotos.load(name);
