import { describe, expect, it } from "vitest";
import { PhotoCache } from "./photos";

function hostWith(answers: Record<string, unknown>) {
  const asked: string[] = [];
  const link = {
    insideHost: true,
    invokeCommand: async (command: string, args: Record<string, unknown> = {}) => {
      asked.push(`${command}:${String(args.name)}`);
      return answers[String(args.name)] ?? null;
    },
  };
  return { link, asked };
}

describe("photos", () => {
  it("asks the Host once per name, however often the page is built", async () => {
    const { link, asked } = hostWith({ "1-a.jpg": "QUJD" });
    const photos = new PhotoCache(link, null);
    const all = await Promise.all([photos.load("1-a.jpg"), photos.load("1-a.jpg")]);
    expect(await photos.load("1-a.jpg")).toBe("data:image/jpeg;base64,QUJD");
    expect(all).toEqual(["data:image/jpeg;base64,QUJD", "data:image/jpeg;base64,QUJD"]);
    expect(asked).toEqual(["album_photo:1-a.jpg"]);
  });

  it("asks again after a failure, and never takes an answer that is not Base64", async () => {
    const { link, asked } = hostWith({ "2-b.jpg": 'x" onerror="alert(1)' });
    const photos = new PhotoCache(link, null);
    expect(await photos.load("3-c.jpg")).toBeNull();
    expect(await photos.load("3-c.jpg")).toBeNull();
    expect(await photos.load("2-b.jpg")).toBeNull();
    expect(asked).toEqual(["album_photo:3-c.jpg", "album_photo:3-c.jpg", "album_photo:2-b.jpg"]);
  });

  it("reads the local copy outside the Host", async () => {
    const kept: Record<string, string> = {
      "albumPhoto:4-d.jpg": "data:image/jpeg;base64,QUJD",
      "albumPhoto:5-e.jpg": "javascript:1",
    };
    const photos = new PhotoCache(
      { insideHost: false, invokeCommand: async () => null },
      { getItem: (k) => kept[k] ?? null },
    );
    expect(await photos.load("4-d.jpg")).toBe("data:image/jpeg;base64,QUJD");
    expect(await photos.load("5-e.jpg")).toBeNull();
  });
});
