// Stand-in for the first-run flow until it is built: a welcome and one button that finishes.
import { FaceAnimator } from "../../shared/animator";
import type { Coat } from "../../shared/coat";
import { drawCat, poses, type Outfit } from "../../shared/painter";
import type { Prefs } from "../../shared/prefs";
import type { OnboardingFlow } from "../seams";

export interface OnboardingDeps {
  prefs: Pick<Prefs, "petName" | "hasName">;
  coat(): Coat;
  outfit(): Outfit;
  tap(): void;
}

export class OnboardingStandIn implements OnboardingFlow {
  readonly el: HTMLElement;
  onFinish?: () => void;
  onLayout?: () => void;
  onStoryStart?: (startedAt: number) => void;
  onStoryEnd?: () => void;
  private readonly live = new FaceAnimator();

  constructor(private readonly deps: OnboardingDeps) {
    this.el = document.createElement("div");
    this.el.id = "onboarding";
    // Presses on the flow never reach the island's own handler.
    this.el.addEventListener("mousedown", (event) => event.stopPropagation());
  }

  begin(): void {
    const text = document.createElement("div");
    text.className = "ob-text";
    const title = document.createElement("div");
    title.className = "ob-title";
    title.textContent = `Hi, I'm ${this.deps.prefs.petName}!`;
    const message = document.createElement("div");
    message.className = "ob-msg";
    message.textContent =
      "I live at the top of your screen now. Move the pointer to the top to peek at me, click to come inside.";
    text.append(title, message);
    const footer = document.createElement("div");
    footer.className = "ob-footer";
    const go = document.createElement("button");
    go.className = "ob-pill primary";
    go.textContent = "Let's go!";
    go.addEventListener("click", () => {
      this.deps.tap();
      this.finish();
    });
    footer.append(go);
    this.el.replaceChildren(text, footer);
  }

  end(): void {}

  setShown(shown: boolean): void {
    this.el.classList.toggle("shown", shown);
  }

  draw(
    ctx: CanvasRenderingContext2D,
    width: number,
    height: number,
    pointerX: number,
    pointerY: number,
  ): void {
    const sky = ctx.createLinearGradient(0, 0, 0, height);
    sky.addColorStop(0, "#1E1A2E");
    sky.addColorStop(1, "#2B2238");
    ctx.fillStyle = sky;
    ctx.fillRect(0, 0, width, height);
    const t = performance.now() / 1000;
    drawCat(ctx, {
      coat: this.deps.coat(),
      pose: { ...poses.sit, tail: 8 * Math.sin(1.3 * t) },
      face: this.live.frame("content", t),
      look: { x: Math.tanh((pointerX - 140) / 260) * 0.3, y: Math.tanh((pointerY - 110) / 200) * 0.3 },
      outfit: this.deps.outfit(),
      x: 140,
      y: 160 - 15 * 1.5,
      scale: 1.5,
    });
  }

  private finish(): void {
    if (!this.deps.prefs.hasName) this.deps.prefs.petName = "Zibbo";
    this.onFinish?.();
  }
}
