// Stand-in for the house until its rooms are built: a plain room in the room's colours with the
// cat sitting where Life puts him, and a header that names him and gives his needs as text.
import { FaceAnimator } from "../../shared/animator";
import type { Coat } from "../../shared/coat";
import type { Room } from "../../shared/life/state";
import { drawCat, poses, type Outfit } from "../../shared/painter";
import type { Prefs } from "../../shared/prefs";
import type { IslandLife, Point, RoomHit, RoomInterface, RoomScene } from "../seams";
import { expressionOf } from "./expression";

const walls: Readonly<Record<Room, readonly [string, string, string]>> = {
  bedroom: ["#D8C2A8", "#C4A88A", "#7A5E4A"],
  living: ["#A8B4C4", "#8E9AAB", "#6A5E56"],
  kitchen: ["#9EC8DA", "#7EB0C8", "#7A6656"],
  care: ["#E4F0EA", "#D5E4DE", "#8FA89E"],
  garden: ["#9CC7E8", "#CFE6F2", "#6F9A5A"],
};

const FLOOR_BAND = 34;

export interface RoomDeps {
  life: IslandLife;
  coat(): Coat;
  outfit(): Outfit;
}

export class RoomStandIn implements RoomScene {
  kind: Room = "bedroom";
  onWardrobe?: () => void;
  onPet?: (result: string) => void;
  private pointer: Point | null = null;
  private readonly live = new FaceAnimator();

  constructor(private readonly deps: RoomDeps) {}

  show(kind: Room): void {
    if (kind === this.kind) return;
    this.deps.life.lookAt(kind);
    this.kind = kind;
  }

  setPointer(point: Point | null): void {
    this.pointer = point;
  }

  hitAt(): RoomHit | null {
    return null;
  }

  click(): boolean {
    return false;
  }

  draw(ctx: CanvasRenderingContext2D, width: number, height: number): void {
    const [top, bottom, floor] = walls[this.kind];
    const wall = ctx.createLinearGradient(0, 0, 0, height);
    wall.addColorStop(0, top);
    wall.addColorStop(1, bottom);
    ctx.fillStyle = wall;
    ctx.fillRect(0, 0, width, height);
    const floorY = height - FLOOR_BAND;
    ctx.fillStyle = floor;
    ctx.fillRect(0, floorY, width, FLOOR_BAND);
    ctx.fillStyle = "rgba(0,0,0,0.18)";
    ctx.fillRect(0, floorY, width, 2);

    const { life } = this.deps;
    if (!life.isHere) return;
    const scale = 0.94 * life.build.body;
    const x = life.state.place * width;
    const head = { x, y: floorY - 30 * scale };
    const look = this.pointer
      ? {
          x: Math.tanh((this.pointer.x - head.x) / 260) * 0.28,
          y: Math.tanh((this.pointer.y - 101) / 200) * 0.28,
        }
      : { x: 0, y: 0 };
    const t = performance.now() / 1000;
    drawCat(ctx, {
      coat: this.deps.coat(),
      pose: life.isDead || life.isSleeping ? poses.lie : poses.sit,
      face: this.live.frame(expressionOf(life.face), t),
      look,
      outfit: this.deps.outfit(),
      x,
      y: floorY + 2 - 15 * scale,
      scale,
      headScale: life.build.head,
    });
  }
}

/** The header over the stand-in room: name, stage and age, what he needs, his four needs. */
export class RoomHeaderStandIn implements RoomInterface {
  readonly element: HTMLElement;
  onRoomChange?: () => void;
  private readonly name: HTMLElement;
  private readonly status: HTMLElement;
  private readonly needs: HTMLElement;

  constructor(
    private readonly life: IslandLife,
    private readonly prefs: Pick<Prefs, "petName">,
  ) {
    this.element = document.createElement("div");
    this.element.className = "room-ui";
    const header = document.createElement("div");
    header.className = "room-header";
    this.name = span("stat-name");
    this.status = span("stat-status");
    this.needs = span("stat-needs");
    header.append(this.name, this.status, this.needs);
    this.element.append(header);
  }

  setShown(shown: boolean): void {
    this.element.classList.toggle("shown", shown);
    if (shown) this.sync();
  }

  sync(): void {
    const { life } = this;
    setText(this.name, `${this.prefs.petName} · ${life.stage} ${life.ageLabel}`);
    setText(this.status, life.statusLabel);
    const pct = (v: number) => `${Math.round(v)}%`;
    setText(
      this.needs,
      `Food ${pct(life.foodFill)} · Happiness ${pct(life.happiness)} · Energy ${pct(life.energy)} · Health ${pct(life.health)}`,
    );
  }
}

function span(className: string): HTMLElement {
  const element = document.createElement("span");
  element.className = className;
  return element;
}

/** Texts from the store go in as text, never as markup; unchanged ones are left alone. */
function setText(element: HTMLElement, text: string): void {
  if (element.textContent !== text) element.textContent = text;
}
