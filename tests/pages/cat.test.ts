import { expect, test, type Page } from "@playwright/test";
import { devOrigin } from "../../playwright.config";
import { pageErrors } from "./kit";

// The painter and its helpers, loaded from the dev server into the page.
interface Modules {
  painter: typeof import("../../web/shared/painter/index");
  breeds: typeof import("../../web/shared/breeds");
  filter: typeof import("../../web/shared/canvasFilter");
  probes: typeof import("../../web/dev/probes");
}

/** Runs `body` in the page with the modules; `body` sees nothing of this file but its arguments. */
async function inPage<A, T>(page: Page, arg: A, body: (m: Modules, arg: A) => T | Promise<T>): Promise<T> {
  return page.evaluate(
    async ([origin, fn, arg]) => {
      const load = (path: string) => import(`${origin}${path}`);
      const m = {
        painter: await load("/shared/painter/index.ts"),
        breeds: await load("/shared/breeds.ts"),
        filter: await load("/shared/canvasFilter.ts"),
        probes: await load("/dev/probes.ts"),
      };
      return new Function("m", "arg", `return (${fn})(m, arg);`)(m, arg) as T;
    },
    [devOrigin, body.toString(), arg] as const,
  );
}

test.beforeEach(async ({ page }) => {
  await page.goto(`${devOrigin}/dev/canvas.html`);
});

test("the engine parity checks pass in Chromium", async ({ page }) => {
  await page.goto(`${devOrigin}/dev/checks.html`);
  const report = (await page.evaluate(
    () => (window as { __purrloftResult?: Promise<unknown> }).__purrloftResult,
  )) as {
    passed: number;
    results: { name: string; ok: boolean; detail?: string }[];
  };
  expect(report.results.filter((r) => !r.ok)).toEqual([]);
  expect(report.passed).toBeGreaterThan(20);
});

test("painting is pure: the same inputs paint the same pixels, other inputs others", async ({ page }) => {
  const hashes = await inPage(page, null, (m) => {
    const paint = (id: string, expression: string, variant: number) => {
      const ctx = m.probes.makeCanvas(260, 110);
      const coat = m.breeds.coatOf(id as "orange");
      const face = { expression: expression as "content", previous: "sad" as const, mix: 0.7, blink: 0.1 };
      m.painter.drawCat(ctx, { coat, pose: m.painter.poses.walk, face, x: 50, y: 70, scale: 1.5 + variant });
      m.painter.drawCatHead(ctx, coat, face, 150, 50, 60, { x: 0.5, y: -0.3 });
      ctx.translate(220, 70);
      m.painter.drawCatBack(ctx, coat, { tail: 10, tilt: 8, turn: 0.5, headScale: 1 });
      return m.probes.hashPixels(ctx);
    };
    return m.breeds.breedIds.map((id) => [
      paint(id, "happy", 0),
      paint(id, "happy", 0),
      paint(id, "love", 0.2),
    ]);
  });
  for (const [first, again, other] of hashes) {
    expect(again).toBe(first);
    expect(other).not.toBe(first);
  }
});

// Breed, top, left and right of the painted head in head units; the head oval ends at 0.96.
const headBoxes: [string, number, number, number][] = [
  ["orange", 0.04, 0.01, 0.99], // pointed ears, the cheek fluff reaches furthest
  ["siamese", -0.02, 0.03, 0.97], // tall ears, slim head
  ["british", 0.15, -0.015, 1.015], // small ears, chonky head
  ["fold", 0.17, -0.015, 1.015], // folded ears
  ["persian", 0.15, -0.057, 1.057], // fluffy cheeks reach 1.7 times as far
  ["maineCoon", -0.09, -0.032, 1.032], // ear tufts above tall ears
];

test("the head's outline follows the ear shape, build and fluff", async ({ page }) => {
  const boxes = await inPage(page, headBoxes, (m, cases) =>
    cases.map(([id]) => {
      const head = m.probes.headAt(m.breeds.coatOf(id as "orange"), { expression: "content" }, 200);
      const [x0, y0] = head.toPixel(0, 0);
      const box = m.probes.opaqueBounds(head.ctx);
      return (
        box && [(box.top - y0) / 200, (box.bottom - y0) / 200, (box.left - x0) / 200, (box.right - x0) / 200]
      );
    }),
  );
  headBoxes.forEach(([id, top, left, right], i) => {
    const [t, b, l, r] = boxes[i] ?? [];
    const near = (value: number | undefined, expected: number) => Math.abs((value ?? 99) - expected) <= 0.01;
    expect([id, near(t, top), near(b, 0.96), near(l, left), near(r, right)], `${boxes[i]}`).toEqual([
      id,
      true,
      true,
      true,
      true,
    ]);
  });
});

test("mirroring keeps the eye highlights on the right of each eye", async ({ page }) => {
  const seen = await inPage(page, null, (m) =>
    [true, false].map((facingRight) => {
      const ctx = m.probes.makeCanvas(600, 460);
      const k = 10;
      const [x, y] = [300, 300];
      m.painter.drawCat(ctx, {
        coat: m.breeds.coatOf("orange"),
        pose: m.painter.poses.stand,
        face: { expression: "content" },
        x,
        y,
        scale: k,
        facingRight,
      });
      // Head centre at (±14, −9) body units; the big highlight of each eye sits right of its centre.
      const [cx, cy] = [x + (facingRight ? 14 : -14) * k, y - 9 * k];
      const at = (u: number, v: number) =>
        m.probes.pixelAt(ctx, cx + (u - 0.5) * 30 * k, cy + (v - 0.5) * 30 * k);
      return [0.35575, 0.69575].map((u) => ({ highlight: at(u, 0.4965), mirrored: at(1 - u, 0.4965) }));
    }),
  );
  for (const eyes of seen) {
    for (const { highlight, mirrored } of eyes) {
      expect(highlight.slice(0, 3)).toEqual([255, 255, 255]);
      expect(Math.max(...mirrored.slice(0, 3))).toBeLessThan(60);
    }
  }
});

test("whiskers are faint on light fur and strong when light on dark fur", async ({ page }) => {
  const alphas = await inPage(page, null, (m) => {
    const measure = (id: "orange" | "black", fur: string) => {
      const coat = {
        ...m.breeds.coatOf(id),
        furTop: fur,
        furBottom: fur,
        cream: fur,
        pattern: { kind: "solid" as const },
      };
      const head = m.probes.headAt(coat, { expression: "content" }, 1000);
      // Points 0.8 along the middle and the lowest whisker of the right side, over flat fur.
      return [0.7044, 0.7656].map((v) => head.at(0.9036, v));
    };
    const dark = measure("orange", "#FFFFFF").map(([r]) => (255 - r) / (255 - 0x2c));
    const light = measure("black", "#000000").map(([r]) => r / 0xe9);
    return [...dark, ...light];
  });
  const expected = [0.4, 0.3, 0.75, 0.55];
  alphas.forEach((alpha, i) => expect(alpha).toBeCloseTo(expected[i] ?? 0, 1));
});

test("the tuxedo's mouth stays dark although its brows and eye lines are light", async ({ page }) => {
  const [mouth, brow] = await inPage(page, null, (m) => {
    const head = m.probes.headAt(m.breeds.coatOf("tuxedo"), { expression: "grumpy" }, 400);
    return [head.at(0.5, 0.765), head.at(0.33, 0.475)];
  });
  expect(mouth.slice(0, 3)).toEqual([0x2c, 0x26, 0x22]);
  expect(brow.slice(0, 3)).toEqual([0xe9, 0xe1, 0xd6]);
});

test("between standing and sitting the standing pieces are half transparent", async ({ page }) => {
  const alphas = await inPage(page, null, (m) =>
    [0, 0.5, 1].map((sit) => {
      const ctx = m.probes.makeCanvas(600, 400);
      const pose = { ...m.painter.poses.stand, sit };
      m.painter.drawCat(ctx, {
        coat: m.breeds.coatOf("orange"),
        pose,
        face: { expression: "content" },
        x: 300,
        y: 200,
        scale: 10,
      });
      // The middle of the raised tail, 18 units out from its root at (−5, 1), turned down 24°.
      return m.probes.pixelAt(ctx, 300 - 214.4, 200 + 83.2)[3];
    }),
  );
  expect(alphas[0]).toBe(255);
  expect(Math.abs((alphas[1] ?? 0) - 128)).toBeLessThanOrEqual(2);
  expect(alphas[2]).toBe(0);
});

test("the filter shim matches Chromium's own canvas filters", async ({ page }) => {
  const worst = await inPage(page, null, (m) => {
    const svg = `<svg xmlns="http://www.w3.org/2000/svg" width="0" height="0"><filter id="sick" color-interpolation-filters="sRGB"><feColorMatrix type="matrix" values="0.72 0 0 0 0  0 0.95 0 0 0  0 0 0.7 0 0  0 0 0 1 0"/></filter></svg>`;
    document.body.insertAdjacentHTML("beforeend", svg);
    // A canvas filter applies to each drawing call alone, so each shape goes through the shim alone.
    const shapes = [
      (c: CanvasRenderingContext2D) => {
        const g = c.createLinearGradient(20, 0, 140, 0);
        g.addColorStop(0, "#F8D7A4");
        g.addColorStop(1, "rgba(94,70,54,0.6)");
        c.fillStyle = g;
        c.beginPath();
        c.ellipse(80, 60, 55, 35, 0.3, 0, Math.PI * 2);
        c.fill();
      },
      (c: CanvasRenderingContext2D) => {
        c.fillStyle = "#3E78B0";
        c.fillRect(60, 20, 30, 70);
      },
    ];
    const diff = (native: string, filter: Parameters<typeof m.filter.drawFiltered>[1]) => {
      const a = m.probes.makeCanvas(160, 120);
      a.filter = native;
      for (const shape of shapes) shape(a);
      const b = m.probes.makeCanvas(160, 120);
      for (const shape of shapes) m.filter.drawFiltered(b, filter, null, shape);
      const [da, db] = [a.getImageData(0, 0, 160, 120).data, b.getImageData(0, 0, 160, 120).data];
      let max = 0;
      for (let i = 0; i < da.length; i += 4) {
        // Compare premultiplied, so that colours under near-zero alpha do not count.
        for (let c = 0; c < 4; c++) {
          const pa = c === 3 ? (da[i + 3] ?? 0) : ((da[i + c] ?? 0) * (da[i + 3] ?? 0)) / 255;
          const pb = c === 3 ? (db[i + 3] ?? 0) : ((db[i + c] ?? 0) * (db[i + 3] ?? 0)) / 255;
          max = Math.max(max, Math.abs(pa - pb));
        }
      }
      return max;
    };
    return {
      // Chromium's own blur drifts from the asked deviation around 5 px (4.45 measured); not here.
      blur: Math.max(diff("blur(3px)", m.filter.blur(3)), diff("blur(8px)", m.filter.blur(8))),
      matrix: diff("url(#sick)", m.filter.sickFilter),
      saturate: diff("saturate(0.55)", m.filter.deadFilter),
    };
  });
  expect(worst.matrix).toBeLessThanOrEqual(2);
  expect(worst.saturate).toBeLessThanOrEqual(2);
  // Within about 6 % at every pixel: a wide blur is computed on a coarser grid.
  expect(worst.blur).toBeLessThanOrEqual(16);
});

test("worn pieces are painted through the hooks, in their order and units", async ({ page }) => {
  const calls = await inPage(page, null, (m) => {
    const log: string[] = [];
    const scaleOf = (ctx: CanvasRenderingContext2D) => Math.round(ctx.getTransform().a * 100) / 100;
    const head = (ctx: CanvasRenderingContext2D, S: number, name: string) =>
      log.push(`${name} S${S} x${scaleOf(ctx)}`);
    const wardrobe: import("../../web/shared/painter/index").Wardrobe = {
      head: () => ({
        drawNeck: (c, S) => head(c, S, "neck"),
        drawFace: (c, S) => head(c, S, "face"),
        drawHead: (c, S) => head(c, S, "hat"),
        drawExtras: (c, S) => head(c, S, "extras"),
      }),
      body: () => ({
        ...m.painter.bareBody,
        raincoat: true,
        backpack: true,
        raincoatGradient: (c, y0, y1) => (
          log.push("raincoat gradient"),
          c.createLinearGradient(0, y0, 0, y1)
        ),
        drawRaincoat: (_c, _w, _h, s, buttons) => log.push(`raincoat s${s} ${buttons ? "buttons" : "plain"}`),
        drawBackpack: () => log.push("backpack"),
        drawBackpackStraps: () => log.push("straps"),
        drawTailBow: () => log.push("tail bow"),
        drawFootWear: (_c, e) => log.push(`foot ${e}`),
        footColour: (fallback) => (log.push("foot colour"), fallback),
      }),
    };
    const ctx = m.probes.makeCanvas(200, 200);
    const coat = m.breeds.coatOf("orange");
    const sections: Record<string, string[]> = {};
    const record = (name: string, draw: () => void) => {
      log.length = 0;
      draw();
      sections[name] = [...log];
    };
    const face = { expression: "content" as const };
    const at = { x: 100, y: 100, scale: 2, wardrobe };
    record("standing", () => m.painter.drawCat(ctx, { coat, pose: m.painter.poses.stand, face, ...at }));
    record("lying", () => m.painter.drawCat(ctx, { coat, pose: m.painter.poses.lie, face, ...at }));
    record("head", () =>
      m.painter.drawCatHead(ctx, coat, face, 100, 100, 120, undefined, 0, 0, {}, wardrobe),
    );
    record("back", () => m.painter.drawCatBack(ctx, coat, m.painter.restingBackPose, {}, wardrobe));
    return sections;
  });
  const headPieces = (S: number, x: number) => [
    `neck S${S} x${x}`,
    `face S${S} x${x}`,
    `hat S${S} x${x}`,
    `extras S${S} x${x}`,
  ];
  expect(calls.standing).toEqual([
    "tail bow",
    "foot 8",
    "foot 8",
    "raincoat s0 buttons",
    "backpack",
    "foot 8",
    ...headPieces(30, 2),
    "foot 8",
  ]);
  expect(calls.lying).toEqual([
    "raincoat gradient",
    "raincoat s0.4 buttons",
    "backpack",
    "tail bow",
    "foot colour",
    ...headPieces(30, 2),
  ]);
  expect(calls.head).toEqual(headPieces(120, 1));
  expect(calls.back).toEqual([
    "raincoat gradient",
    "raincoat gradient",
    "raincoat s1 plain",
    "straps",
    "backpack",
    "tail bow",
    "foot colour",
    "neck S30 x1",
    "hat S30 x1",
    "extras S30 x1",
  ]);
});

test.describe("the development gallery", () => {
  // Sharp enough for a person to review the drawing from the saved pictures.
  test.use({ deviceScaleFactor: 2 });

  test("shows every breed in every pose and expression", async ({ page }, testInfo) => {
    // Six full-page pictures at twice the resolution take a while on a busy machine.
    test.setTimeout(180_000);
    const errors = pageErrors(page, { console: false });
    await page.setViewportSize({ width: 1900, height: 900 });
    const sheets = [
      ["heads", "heads"],
      ["poses", "poses-content"],
      ["poses&expression=happy", "poses-happy"],
      ["poses&expression=asleep", "poses-asleep"],
      ["expressions", "expressions-sit"],
      ["expressions&pose=stand", "expressions-stand"],
      ["desk", "desk"],
      ["needs", "needs"],
    ];
    for (const [query, name] of sheets) {
      await page.goto(`${devOrigin}/dev/gallery.html?only=${query}`);
      await expect(page.locator("body[data-ready=true]")).toBeVisible();
      const path = testInfo.outputPath(`gallery-${name}.png`);
      await page.screenshot({ path, fullPage: true });
      await testInfo.attach(`gallery-${name}`, { path, contentType: "image/png" });
    }
    await page.goto(`${devOrigin}/dev/gallery.html`);
    // Ten breeds: 15 heads, 10 whole cats and 12 expressions each; then the outfits sheet, 44 rows
    // of eight pictures; the desktop cat in 27 states for five breeds; five need icons three ways.
    await expect(page.locator("canvas")).toHaveCount(10 * (15 + 10 + 12) + 44 * 8 + 5 * 27 + 3 * 5);
    expect(errors).toEqual([]);
  });
});
