// The rows and controls every tab is built from: sections, rows with their badge, switches,
// buttons, sliders, drop-downs and duration controls.
import type { UiIconName } from "../shared/uiIcons";
import { el, icon } from "./dom";
import { durationEntry, durationUnits, showDuration } from "./duration";

/** What a control does besides its own job: the "tap" of the interface. */
export interface ControlSounds {
  tap(): void;
}

export interface RowParts {
  icon: UiIconName;
  tint: string;
  title: string;
  detail?: string;
  disabled?: boolean;
  trailing?: readonly Node[];
}

export function badge(name: UiIconName, tint: string): HTMLElement {
  const box = icon(name, "badge");
  box.style.background = `linear-gradient(145deg, ${tint}, color-mix(in srgb, ${tint} 62%, #000))`;
  return box;
}

export function row(parts: RowParts): HTMLElement {
  const node = el("div", "row");
  // Its badge names the row across renders even when its title changes (the timer's row).
  node.dataset.row = `${parts.icon} ${parts.tint}`;
  const text = el("div", "row-text");
  text.append(el("div", "row-title", parts.title));
  if (parts.detail) text.append(el("div", "row-detail", parts.detail));
  const trailing = el("div", "row-trailing");
  trailing.append(...(parts.trailing ?? []));
  node.append(badge(parts.icon, parts.tint), text, trailing);
  if (parts.disabled) disable(node);
  return node;
}

/** Faded and deaf to input, its fields included. */
export function disable(node: HTMLElement): void {
  node.classList.add("disabled");
  node.setAttribute("aria-disabled", "true");
  for (const control of node.querySelectorAll("button, input, select")) {
    (control as HTMLButtonElement | HTMLInputElement | HTMLSelectElement).disabled = true;
  }
}

/**
 * Names a control for the render that rebuilds it: the keyboard focus goes back to the control of
 * the same key, so that a render never sends a keyboard user back to the top of the page.
 */
export function keyed<T extends HTMLElement>(node: T, key: string): T {
  node.dataset.key = key;
  return node;
}

export function section(title: string | null, items: readonly Node[], footer?: string): HTMLElement {
  const node = el("section", "section");
  if (title) node.append(el("h2", "section-title", title));
  const card = el("div", "card");
  card.append(...items);
  node.append(card);
  if (footer) node.append(el("p", "section-footer", footer));
  return node;
}

export interface ToggleOptions {
  /**
   * The switch only asks someone else (the island) to act: it keeps showing the state it was
   * built with until a render shows the state they report, instead of flipping on a promise.
   */
  asks?: boolean;
}

export function toggle(
  on: boolean,
  set: (on: boolean) => void,
  sounds: ControlSounds,
  label: string,
  { asks = false }: ToggleOptions = {},
): HTMLElement {
  const node = keyed(el("button", on ? "switch on" : "switch"), `switch ${label}`);
  node.type = "button";
  node.setAttribute("role", "switch");
  node.setAttribute("aria-checked", String(on));
  node.setAttribute("aria-label", label);
  node.append(el("span", "knob"));
  let state = on;
  node.addEventListener("click", () => {
    sounds.tap();
    if (asks) {
      set(!on);
      return;
    }
    state = !state;
    node.classList.toggle("on", state);
    node.setAttribute("aria-checked", String(state));
    set(state);
  });
  return node;
}

export type ButtonKind = "plain" | "prominent" | "danger";

export function button(
  label: string,
  action: () => void,
  sounds: ControlSounds,
  kind: ButtonKind = "plain",
): HTMLElement {
  const node = keyed(el("button", `button ${kind}`, label), `button ${label}`);
  node.type = "button";
  node.addEventListener("click", () => {
    sounds.tap();
    action();
  });
  return node;
}

/** From 0 to 1 in steps of 0.01, written on every movement. */
export function slider(value: number, set: (value: number) => void, label: string): HTMLElement {
  const node = keyed(el("input", "slider"), `slider ${label}`);
  node.type = "range";
  node.min = "0";
  node.max = "1";
  node.step = "0.01";
  node.value = String(Math.min(1, Math.max(0, value)));
  node.setAttribute("aria-label", label);
  node.addEventListener("input", () => {
    const v = Number(node.value);
    if (Number.isFinite(v)) set(v);
  });
  return node;
}

export interface Choice {
  value: string;
  label: string;
}

export function dropDown(
  choices: readonly Choice[],
  value: string,
  change: (value: string) => void,
  label: string,
): HTMLSelectElement {
  const node = keyed(el("select", "field"), `select ${label}`);
  node.setAttribute("aria-label", label);
  for (const choice of choices) {
    const option = el("option", "", choice.label);
    option.value = choice.value;
    node.append(option);
  }
  node.value = value;
  node.addEventListener("change", () => change(node.value));
  return node;
}

/**
 * A number field and a unit drop-down. The length is written when an entry is committed (the
 * field's change, Enter, a new unit), never keystroke by keystroke: typing 3600 must not store 3,
 * then 36, then 360 on the way. An entry that is refused shows the stored length again, so the
 * field never shows a length that is not in force.
 */
export function durationControl(
  stored: () => number,
  minimum: number,
  write: (seconds: number) => void,
  label: string,
): HTMLElement {
  const node = el("div", "duration");
  const field = keyed(el("input", "field number"), `number ${label}`);
  field.type = "number";
  field.min = "0";
  field.step = "any";
  field.inputMode = "decimal";
  field.setAttribute("aria-label", label);
  const unit = dropDown(
    durationUnits.map((u) => ({ value: u.id, label: u.id })),
    "sec",
    () => commit(),
    `${label}, unit`,
  );
  unit.classList.add("unit");
  const show = () => {
    const shown = showDuration(stored());
    field.value = String(shown.value);
    unit.value = shown.unit;
  };
  show();
  let last = field.value;
  const commit = () => {
    const value = durationEntry(field.value, unit.value, minimum);
    if (value === null) show();
    else write(value);
    last = field.value;
  };
  field.addEventListener("change", commit);
  field.addEventListener("keydown", (event) => {
    if (event.key === "Enter" && field.value !== last) commit();
  });
  node.append(field, unit);
  return node;
}
