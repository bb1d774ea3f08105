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

export function section(title: string | null, items: readonly Node[], footer?: string): HTMLElement {
  const node = el("section", "section");
  if (title) node.append(el("h2", "section-title", title));
  const card = el("div", "card");
  card.append(...items);
  node.append(card);
  if (footer) node.append(el("p", "section-footer", footer));
  return node;
}

export function toggle(
  on: boolean,
  set: (on: boolean) => void,
  sounds: ControlSounds,
  label = "",
): HTMLElement {
  const node = el("button", on ? "switch on" : "switch");
  node.type = "button";
  node.setAttribute("role", "switch");
  node.setAttribute("aria-checked", String(on));
  if (label) node.setAttribute("aria-label", label);
  node.append(el("span", "knob"));
  let state = on;
  node.addEventListener("click", () => {
    state = !state;
    node.classList.toggle("on", state);
    node.setAttribute("aria-checked", String(state));
    sounds.tap();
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
  const node = el("button", `button ${kind}`, label);
  node.type = "button";
  node.addEventListener("click", () => {
    sounds.tap();
    action();
  });
  return node;
}

/** From 0 to 1 in steps of 0.01, written on every movement. */
export function slider(value: number, set: (value: number) => void, label = ""): HTMLElement {
  const node = el("input", "slider");
  node.type = "range";
  node.min = "0";
  node.max = "1";
  node.step = "0.01";
  node.value = String(Math.min(1, Math.max(0, value)));
  if (label) node.setAttribute("aria-label", label);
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
): HTMLSelectElement {
  const node = el("select", "field");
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
 * then 36, then 360 on the way.
 */
export function durationControl(
  seconds: number,
  minimum: number,
  write: (seconds: number) => void,
): HTMLElement {
  const node = el("div", "duration");
  const shown = showDuration(seconds);
  const field = el("input", "field number");
  field.type = "number";
  field.min = "0";
  field.step = "any";
  field.inputMode = "decimal";
  field.value = String(shown.value);
  const unit = dropDown(
    durationUnits.map((u) => ({ value: u.id, label: u.id })),
    shown.unit,
    () => commit(),
  );
  unit.classList.add("unit");
  let last = field.value;
  const commit = () => {
    const value = durationEntry(field.value, unit.value, minimum);
    if (value === null) return;
    last = field.value;
    write(value);
  };
  field.addEventListener("change", commit);
  field.addEventListener("keydown", (event) => {
    if (event.key === "Enter" && field.value !== last) commit();
  });
  node.append(field, unit);
  return node;
}
