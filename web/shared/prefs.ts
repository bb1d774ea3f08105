import { isBreed, defaultBreed, type BreedId } from "./breeds";
import { store, type JsonValue, type StoreClient } from "./store";

export interface Place {
  name: string;
  latitude: number;
  longitude: number;
}

/** Property name to store key. */
export const prefKeys = {
  petName: "petName",
  breed: "catBreed",
  openIdle: "openIdleSeconds",
  peekIdle: "peekIdleSeconds",
  beatLength: "beatLengthSeconds",
  statDrain: "statDrainSeconds",
  kittenLength: "kittenLengthSeconds",
  focusLength: "pomodoroFocusSeconds",
  breakLength: "pomodoroBreakSeconds",
  longBreakLength: "pomodoroLongBreakSeconds",
  soundOn: "soundOn",
  appSoundOn: "appSoundOn",
  soundVolume: "soundVolume",
  musicOn: "musicOn",
  musicAlways: "musicAlways",
  musicVolume: "musicVolume",
  liveWeather: "liveWeather",
  weatherPlace: "weatherPlace",
  onboarded: "onboardedV1",
  greeted: "greetedOnce",
  roam: "desktopRoam",
  mischief: "desktopMischief",
  peekOnHover: "peekOnHover",
  launchAtLogin: "launchAtLogin",
  screen: "islandScreen",
} as const;

export type PrefName = keyof typeof prefKeys;

export const prefDefaults = {
  petName: "Zibbo",
  breed: defaultBreed,
  openIdle: 5,
  peekIdle: 60,
  beatLength: 10,
  statDrain: 1800,
  kittenLength: 172800,
  focusLength: 1500,
  breakLength: 300,
  longBreakLength: 900,
  soundOn: true,
  appSoundOn: true,
  soundVolume: 0.5,
  musicOn: true,
  musicAlways: false,
  musicVolume: 0.5,
  liveWeather: false,
  weatherPlace: undefined as Place | undefined,
  onboarded: false,
  greeted: false,
  roam: false,
  mischief: true,
  peekOnHover: true,
  launchAtLogin: false,
  screen: "",
};

/**
 * The shortest timings that make sense, as the settings window writes them. A smaller stored
 * value reads as this, so that no rate divided by it runs away.
 */
export const prefMinimums = {
  openIdle: 1,
  peekIdle: 1,
  beatLength: 1,
  statDrain: 10,
  kittenLength: 60,
  focusLength: 60,
  breakLength: 60,
  longBreakLength: 60,
} as const;

type SecondsPref = keyof typeof prefMinimums;

/** Timings that "Restore defaults" gives back to their defaults. */
const timingKeys = [
  prefKeys.openIdle,
  prefKeys.peekIdle,
  prefKeys.beatLength,
  prefKeys.statDrain,
  prefKeys.kittenLength,
];

type Listener = () => void;

/**
 * Typed access to the user's settings. Getters read the store afresh each time
 * and fall back to the default for any ill-typed value.
 */
export class Prefs {
  private readonly listeners = new Set<Listener>();

  constructor(private readonly store: StoreClient) {
    store.onRemoteChange(() => this.notify());
  }

  onChange(callback: Listener): () => void {
    this.listeners.add(callback);
    return () => this.listeners.delete(callback);
  }

  restoreTimings(): void {
    for (const key of timingKeys) this.store.remove(key);
    this.notify();
  }

  get petName(): string {
    const value = this.raw("petName");
    return typeof value === "string" && value.trim() !== "" ? value : prefDefaults.petName;
  }
  set petName(value: string) {
    this.write("petName", value.trim());
  }
  get hasName(): boolean {
    const value = this.raw("petName");
    return typeof value === "string" && value.trim() !== "";
  }

  get breed(): BreedId {
    const value = this.raw("breed");
    return isBreed(value) ? value : prefDefaults.breed;
  }
  set breed(value: BreedId) {
    this.write("breed", value);
  }

  get openIdle(): number {
    return this.seconds("openIdle");
  }
  set openIdle(value: number) {
    this.write("openIdle", value);
  }
  get peekIdle(): number {
    return this.seconds("peekIdle");
  }
  set peekIdle(value: number) {
    this.write("peekIdle", value);
  }
  get beatLength(): number {
    return this.seconds("beatLength");
  }
  set beatLength(value: number) {
    this.write("beatLength", value);
  }
  get statDrain(): number {
    return this.seconds("statDrain");
  }
  set statDrain(value: number) {
    this.write("statDrain", value);
  }
  get kittenLength(): number {
    return this.seconds("kittenLength");
  }
  set kittenLength(value: number) {
    this.write("kittenLength", value);
  }
  get focusLength(): number {
    return this.seconds("focusLength");
  }
  set focusLength(value: number) {
    this.write("focusLength", value);
  }
  get breakLength(): number {
    return this.seconds("breakLength");
  }
  set breakLength(value: number) {
    this.write("breakLength", value);
  }
  get longBreakLength(): number {
    return this.seconds("longBreakLength");
  }
  set longBreakLength(value: number) {
    this.write("longBreakLength", value);
  }

  get soundOn(): boolean {
    return this.flag("soundOn");
  }
  set soundOn(value: boolean) {
    this.write("soundOn", value);
  }
  get appSoundOn(): boolean {
    return this.flag("appSoundOn");
  }
  set appSoundOn(value: boolean) {
    this.write("appSoundOn", value);
  }
  get soundVolume(): number {
    return this.finite("soundVolume");
  }
  set soundVolume(value: number) {
    this.write("soundVolume", value);
  }
  get musicOn(): boolean {
    return this.flag("musicOn");
  }
  set musicOn(value: boolean) {
    this.write("musicOn", value);
  }
  get musicAlways(): boolean {
    return this.flag("musicAlways");
  }
  set musicAlways(value: boolean) {
    this.write("musicAlways", value);
  }
  get musicVolume(): number {
    return this.finite("musicVolume");
  }
  set musicVolume(value: number) {
    this.write("musicVolume", value);
  }

  get liveWeather(): boolean {
    return this.flag("liveWeather");
  }
  set liveWeather(value: boolean) {
    this.write("liveWeather", value);
  }
  get weatherPlace(): Place | undefined {
    const value = this.raw("weatherPlace");
    if (typeof value !== "object" || value === null || Array.isArray(value)) return undefined;
    const { name, latitude, longitude } = value as Record<string, unknown>;
    if (typeof latitude !== "number" || typeof longitude !== "number") return undefined;
    return { name: typeof name === "string" ? name : "", latitude, longitude };
  }
  set weatherPlace(value: Place | undefined) {
    this.write(
      "weatherPlace",
      value ? { name: value.name, latitude: value.latitude, longitude: value.longitude } : undefined,
    );
  }

  get onboarded(): boolean {
    return this.flag("onboarded");
  }
  set onboarded(value: boolean) {
    this.write("onboarded", value);
  }
  get greeted(): boolean {
    return this.flag("greeted");
  }
  set greeted(value: boolean) {
    this.write("greeted", value);
  }
  get roam(): boolean {
    return this.flag("roam");
  }
  set roam(value: boolean) {
    this.write("roam", value);
  }
  get mischief(): boolean {
    return this.flag("mischief");
  }
  set mischief(value: boolean) {
    this.write("mischief", value);
  }
  get peekOnHover(): boolean {
    return this.flag("peekOnHover");
  }
  set peekOnHover(value: boolean) {
    this.write("peekOnHover", value);
  }
  get launchAtLogin(): boolean {
    return this.flag("launchAtLogin");
  }
  set launchAtLogin(value: boolean) {
    this.write("launchAtLogin", value);
  }
  get screen(): string {
    const value = this.raw("screen");
    return typeof value === "string" ? value : prefDefaults.screen;
  }
  set screen(value: string) {
    this.write("screen", value);
  }

  private raw(name: PrefName): unknown {
    return this.store.get(prefKeys[name], undefined);
  }

  private seconds(name: SecondsPref): number {
    const value = this.raw(name);
    if (typeof value !== "number" || !Number.isFinite(value) || value <= 0) return prefDefaults[name];
    return Math.max(prefMinimums[name], value);
  }

  private flag(name: PrefName & keyof typeof prefDefaults): boolean {
    const value = this.raw(name);
    return typeof value === "boolean" ? value : (prefDefaults[name] as boolean);
  }

  private finite(name: PrefName & keyof typeof prefDefaults): number {
    const value = this.raw(name);
    return typeof value === "number" && Number.isFinite(value) ? value : (prefDefaults[name] as number);
  }

  private write(name: PrefName, value: JsonValue | undefined): void {
    this.store.set(prefKeys[name], value);
    this.notify();
  }

  private notify(): void {
    for (const listener of [...this.listeners]) listener();
  }
}

export const prefs = new Prefs(store);
