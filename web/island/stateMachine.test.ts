import { describe, expect, it } from "vitest";
import { FakeTime } from "../shared/life/testing";
import { IslandStateMachine, type IslandState } from "./stateMachine";

interface Setup {
  onboarded?: boolean;
  openIdle?: number;
  peekIdle?: number;
}

/**
 * Runs a script of steps separated by ";": launch, launch auto, enter, leave, click, complete,
 * open, reveal, replay, finish, hold on, hold off, openIdle N, wait N (seconds).
 * Answers the states the machine went through, after the start.
 */
function run(script: string, setup: Setup = {}) {
  const time = new FakeTime(0);
  const prefs = {
    onboarded: setup.onboarded ?? true,
    openIdle: setup.openIdle ?? 5,
    peekIdle: setup.peekIdle ?? 60,
  };
  const fsm = new IslandStateMachine(prefs, time);
  let held = false;
  fsm.holdPetit = () => held;
  const trace: IslandState[] = [];
  fsm.onTransition = (from, to) => {
    expect(from).not.toBe(to);
    trace.push(to);
  };
  for (const step of script.split(";").map((s) => s.trim())) {
    const [verb, arg] = step.split(" ");
    const actions: Record<string, () => void> = {
      launch: () => fsm.launch(arg === "auto"),
      enter: () => fsm.mouseEntered(),
      leave: () => fsm.mouseLeft(),
      click: () => fsm.click(),
      complete: () => fsm.greetComplete(),
      open: () => fsm.open(),
      reveal: () => fsm.reveal(),
      replay: () => fsm.replayOnboarding(),
      finish: () => fsm.finishOnboarding(),
      hold: () => (held = arg === "on"),
      openIdle: () => (prefs.openIdle = Number(arg)),
      wait: () => time.advance(Number(arg)),
    };
    const action = actions[verb ?? ""];
    if (!action) throw new Error(`unknown step ${step}`);
    action();
  }
  return { trace, fsm, prefs };
}

describe("IslandStateMachine", () => {
  it.each<[string, string, Setup, IslandState[]]>([
    ["a start greets an onboarded user", "launch", {}, ["coucou"]],
    ["a start at sign-in greets nobody", "launch auto", {}, []],
    ["a start at sign-in still onboards a new user", "launch auto", { onboarded: false }, ["onboarding"]],
    ["a first start onboards", "launch", { onboarded: false }, ["onboarding"]],
    ["the tray opened the island before the launch: no greeting", "open; launch; wait 20", {}, ["home"]],
    [
      "... a new user opened so is still onboarded",
      "open; launch",
      { onboarded: false },
      ["home", "onboarding"],
    ],
    ["the greeting folds 0.6 s after the film", "launch; wait 3; complete; wait 0.59", {}, ["coucou"]],
    ["... and then to the peek pill", "launch; wait 3; complete; wait 0.61", {}, ["coucou", "petit"]],
    ["hovering the greeting folds it after 10 s", "launch; wait 1; enter; wait 9.99", {}, ["coucou"]],
    [
      "... the film's end does not shorten that",
      "launch; wait 1; enter; wait 2; complete; wait 7.99",
      {},
      ["coucou"],
    ],
    [
      "... it folds when 10 s are up",
      "launch; wait 1; enter; wait 2; complete; wait 8.01",
      {},
      ["coucou", "petit"],
    ],
    ["leaving the greeting folds it at once", "launch; wait 1; leave", {}, ["coucou", "petit"]],
    ["a left greeting does not fold twice", "launch; leave; complete; wait 20", {}, ["coucou", "petit"]],
    ["hovering the tab peeks", "enter", {}, ["petit"]],
    ["the pill stays while the pointer is in it", "enter; wait 600", {}, ["petit"]],
    ["the pill hides peekIdle after the pointer left", "enter; leave; wait 59.9", {}, ["petit"]],
    ["... and then hides", "enter; leave; wait 60.1", {}, ["petit", "hidden"]],
    ["coming back cancels the hiding", "enter; leave; wait 30; enter; wait 100", {}, ["petit"]],
    ["a click on the pill opens the island", "enter; click", {}, ["petit", "home"]],
    ["a click elsewhere does nothing", "click; launch; click", {}, ["coucou"]],
    [
      "the open island closes openIdle after the pointer left",
      "enter; click; leave; wait 5.01",
      {},
      ["petit", "home", "petit"],
    ],
    [
      "... not while the pointer is back",
      "enter; click; leave; wait 4; enter; wait 100",
      {},
      ["petit", "home"],
    ],
    [
      "a changed openIdle applies from the next scheduling",
      "enter; click; openIdle 1; leave; wait 1.01",
      {},
      ["petit", "home", "petit"],
    ],
    ["an alert reveals the hidden island, which hides again", "reveal; wait 60.1", {}, ["petit", "hidden"]],
    ["an alert leaves an open island alone", "open; reveal; wait 100", {}, ["home"]],
    ["while the focus timer runs the pill stays", "hold on; reveal; wait 300", {}, ["petit"]],
    [
      "... after it stops, leaving hides it",
      "hold on; reveal; wait 300; hold off; leave; wait 60.1",
      {},
      ["petit", "hidden"],
    ],
    ["open goes home from the tab", "open", {}, ["home"]],
    ["open goes home from the greeting", "launch; open; wait 20", {}, ["coucou", "home"]],
    ["open cancels the pill's hiding", "reveal; open; wait 100", {}, ["petit", "home"]],
    [
      "open does nothing during onboarding",
      "launch; open; enter; leave; click; wait 600",
      { onboarded: false },
      ["onboarding"],
    ],
    ["finishing onboarding opens the island", "launch; finish", { onboarded: false }, ["onboarding", "home"]],
    ["replaying onboarding works from any state", "open; replay; wait 100", {}, ["home", "onboarding"]],
    [
      "a replay cancels the pending collapse",
      "enter; click; leave; replay; wait 100",
      {},
      ["petit", "home", "onboarding"],
    ],
    ["finishing outside onboarding does nothing", "open; finish", {}, ["home"]],
  ])("%s", (_name, script, setup, states) => {
    expect(run(script, setup).trace).toEqual(states);
  });

  it("finishing onboarding marks the user onboarded", () => {
    const { prefs } = run("launch; finish", { onboarded: false });
    expect(prefs.onboarded).toBe(true);
  });

  it("reports the pending collapse while it runs", () => {
    const { fsm } = run("open; leave");
    expect(fsm.homeCollapseScheduled).toBe(true);
    fsm.mouseEntered();
    expect(fsm.homeCollapseScheduled).toBe(false);
  });
});
