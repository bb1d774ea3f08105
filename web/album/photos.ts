// The album's photos as data addresses: asked of the Host once per name for the window's life
// (outside the Host, read from local storage), so turning back and forth never asks again.
import type { HostLink } from "../shared/bridge";

type PhotoStorage = Pick<Storage, "getItem">;

const BASE64 = /^[A-Za-z0-9+/]*={0,2}$/;
const DATA_URL = /^data:image\/(jpeg|png);base64,[A-Za-z0-9+/]*={0,2}$/;

function browserStorage(): PhotoStorage | null {
  try {
    return globalThis.localStorage ?? null;
  } catch {
    return null;
  }
}

export class PhotoCache {
  private readonly found = new Map<string, Promise<string | null>>();

  constructor(
    private readonly link: Pick<HostLink, "insideHost" | "invokeCommand">,
    private readonly storage: PhotoStorage | null = browserStorage(),
  ) {}

  /** The photo as "data:image/jpeg;base64,…", or null when it cannot be had (asked again next time). */
  load(name: string): Promise<string | null> {
    const known = this.found.get(name);
    if (known) return known;
    const loading = this.fetch(name).then((url) => {
      if (url === null) this.found.delete(name);
      return url;
    });
    this.found.set(name, loading);
    return loading;
  }

  private async fetch(name: string): Promise<string | null> {
    if (this.link.insideHost) {
      const answer = await this.link.invokeCommand("album_photo", { name });
      return typeof answer === "string" && answer !== "" && BASE64.test(answer)
        ? `data:image/jpeg;base64,${answer}`
        : null;
    }
    try {
      const kept = this.storage?.getItem(`albumPhoto:${name}`);
      return typeof kept === "string" && DATA_URL.test(kept) ? kept : null;
    } catch {
      return null;
    }
  }
}
