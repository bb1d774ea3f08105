// The interface's pictograms: 24 × 24 drawings filled with the current text colour, sized to their
// container. Built as elements, never from markup text.

/** Path data by name; holes are cut by the even-odd rule. */
export const uiIcons = {
  bed: "M2 6h2v7h16a2 2 0 0 1 2 2v4h-2v-2H4v2H2zM5 9.5a2 2 0 0 1 2-2h3a1 1 0 0 1 1 1V12H5zM12 9h6a3 3 0 0 1 3 3H12z",
  sofa: "M5 7a3 3 0 0 1 3-3h8a3 3 0 0 1 3 3v3a3 3 0 0 0-3 3H8a3 3 0 0 0-3-3zM2 12a2 2 0 0 1 4 0v2h12v-2a2 2 0 0 1 4 0v6h-2v2h-2v-2H6v2H4v-2H2z",
  forkKnife:
    "M5 2h1.5v5h1V2H9v5h1V2h1.5v6a3 3 0 0 1-2 2.8V22h-2.5V10.8A3 3 0 0 1 5 8zM16 2c2.5 1 4 4 4 8v3h-2v9h-2.5z",
  crossCase:
    "M9 3h6a2 2 0 0 1 2 2v1h3a2 2 0 0 1 2 2v11a2 2 0 0 1-2 2H4a2 2 0 0 1-2-2V8a2 2 0 0 1 2-2h3V5a2 2 0 0 1 2-2zm0 2v1h6V5zm2 5v3H8v2h3v3h2v-3h3v-2h-3v-3z",
  tree: "M12 2a6 6 0 0 1 5.8 7.5A4.5 4.5 0 0 1 15 17.5h-2V22h-2v-4.5H9a4.5 4.5 0 0 1-2.8-8A6 6 0 0 1 12 2z",
  book: "M4 4a2 2 0 0 1 2-2h13v16H6.5a1 1 0 0 0 0 2H19v2H6.5A3 3 0 0 1 4 19zm4 2v2h8V6z",
  gear: "M10.5 2h3l.5 2.6 1.8.8 2.2-1.5 2.1 2.1-1.5 2.2.8 1.8 2.6.5v3l-2.6.5-.8 1.8 1.5 2.2-2.1 2.1-2.2-1.5-1.8.8-.5 2.6h-3l-.5-2.6-1.8-.8-2.2 1.5-2.1-2.1 1.5-2.2-.8-1.8L2 13.5v-3l2.6-.5.8-1.8-1.5-2.2 2.1-2.1 2.2 1.5 1.8-.8zM12 8.5a3.5 3.5 0 1 0 0 7 3.5 3.5 0 0 0 0-7z",
  heart: "M12 21s-8.5-5.2-8.5-11A4.8 4.8 0 0 1 12 6.6 4.8 4.8 0 0 1 20.5 10c0 5.8-8.5 11-8.5 11z",
  bolt: "M13.5 2 5 13.5h6L9.5 22 19 10h-6.2z",
  cross: "M9.5 3h5v6.5H21v5h-6.5V21h-5v-6.5H3v-5h6.5z",
  paw: "M12 12c3 0 6 3.5 6 6a2.5 2.5 0 0 1-3 2.4c-1-.3-2-.6-3-.6s-2 .3-3 .6A2.5 2.5 0 0 1 6 18c0-2.5 3-6 6-6zM5 8a2 2.5 0 1 1 0 5 2 2.5 0 0 1 0-5zM19 8a2 2.5 0 1 1 0 5 2 2.5 0 0 1 0-5zM9 3a2 2.5 0 1 1 0 5 2 2.5 0 0 1 0-5zM15 3a2 2.5 0 1 1 0 5 2 2.5 0 0 1 0-5z",
  gift: "M3 8h18v4H3zM4 13h7v8H4zM13 13h7v8h-7zM11 8h2v13h-2zM12 7.5C10 4 6.5 3.5 6.5 6s3.5 1.5 5.5 1.5zM12 7.5c2-3.5 5.5-4 5.5-1.5s-3.5 1.5-5.5 1.5z",
  sparkles:
    "M10 2c.6 4.4 2.6 6.4 7 7-4.4.6-6.4 2.6-7 7-.6-4.4-2.6-6.4-7-7 4.4-.6 6.4-2.6 7-7zM18 13c.3 2.3 1.4 3.4 3.7 3.7-2.3.3-3.4 1.4-3.7 3.7-.3-2.3-1.4-3.4-3.7-3.7 2.3-.3 3.4-1.4 3.7-3.7z",
  moonStars: "M14 3a9 9 0 1 0 7 14.6A7.5 7.5 0 0 1 14 3zM19 2l.8 2.2L22 5l-2.2.8L19 8l-.8-2.2L16 5l2.2-.8z",
  close: "M5.6 4.2 12 10.6l6.4-6.4 1.4 1.4-6.4 6.4 6.4 6.4-1.4 1.4-6.4-6.4-6.4 6.4-1.4-1.4 6.4-6.4-6.4-6.4z",
  left: "M15.4 4.6 16.8 6l-6 6 6 6-1.4 1.4L8 12z",
  right: "M8.6 4.6 16 12l-7.4 7.4L7.2 18l6-6-6-6z",
  play: "M7 4.5v15a1 1 0 0 0 1.5.9l12-7.5a1 1 0 0 0 0-1.8l-12-7.5A1 1 0 0 0 7 4.5z",
  stop: "M6 5h12a1 1 0 0 1 1 1v12a1 1 0 0 1-1 1H6a1 1 0 0 1-1-1V6a1 1 0 0 1 1-1z",
  forward: "M3 5.5v13L12 12zM12 5.5v13L21 12z",
  window:
    "M4 3h16a1 1 0 0 1 1 1v16a1 1 0 0 1-1 1H4a1 1 0 0 1-1-1V4a1 1 0 0 1 1-1zm1 2v6h6V5zm8 0v6h6V5zM5 13v6h6v-6zm8 0v6h6v-6z",
  shirt: "M8 3h2a2 2 0 0 0 4 0h2l6 4-2.5 4L17 9.5V21H7V9.5L4.5 11 2 7z",
  bag: "M5 8h14l1 13H4zM8.5 8V6.5a3.5 3.5 0 0 1 7 0V8h-2V6.5a1.5 1.5 0 0 0-3 0V8z",
  speaker:
    "M3 9h4l5-4.5v15L7 15H3zM15 8.5a5 5 0 0 1 0 7l-1.4-1.4a3 3 0 0 0 0-4.2zM17.8 5.7a9 9 0 0 1 0 12.6l-1.4-1.4a7 7 0 0 0 0-9.8z",
  island: "M2 5h20v2H2zM6 7h12v1a5 5 0 0 1-5 5h-2a5 5 0 0 1-5-5z",
  timer:
    "M9 1h6v2H9zM12 4a9 9 0 1 1 0 18 9 9 0 0 1 0-18zm0 2a7 7 0 1 0 0 14 7 7 0 0 0 0-14zm-1 2h2v5.5l3 2-1 1.6-4-2.6zM18.5 4.8l1.4-1.4 1.8 1.8-1.4 1.4z",
  cake: "M11 2.5c0 1 1 1.5 1 2.5a1 1 0 0 1-2 0c0-1 1-1.5 1-2.5zM10 7h2v3h-2zM4 11h16a1 1 0 0 1 1 1v3c-1.5 0-1.5 1-3 1s-1.5-1-3-1-1.5 1-3 1-1.5-1-3-1-1.5 1-3 1-1.5-1-3-1v-3a1 1 0 0 1 1-1zM3 17c1.5 0 1.5 1 3 1s1.5-1 3-1 1.5 1 3 1 1.5-1 3-1 1.5 1 3 1 1.5-1 3-1v4H3z",
  cup: "M4 7h13v6a6 6 0 0 1-6 6h-1a6 6 0 0 1-6-6zM17 8.5h1.5a3 3 0 0 1 0 6H17v-2h1.5a1 1 0 0 0 0-2H17zM3 20h16v2H3z",
  leaf: "M20 3c1 9-3 15-10 15-1.2 0-2.3-.3-3.3-.8L4.5 21 3 19.8l2.3-3.4C4.5 15.2 4 13.8 4 12.5 4 6 11 3 20 3zM8 15.5c2-3 4.5-5 8-6.5-4 .8-6.8 3-8.8 5.6z",
  lock: "M6 10h12a1 1 0 0 1 1 1v9a1 1 0 0 1-1 1H6a1 1 0 0 1-1-1v-9a1 1 0 0 1 1-1zM8 10V7a4 4 0 0 1 8 0v3h-2V7a2 2 0 0 0-4 0v3zm3 3.5v4h2v-4z",
  cloudSun:
    "M9 2h2v3H9zM3.2 4.6l1.4-1.4 2 2-1.4 1.4zM2 11V9h3v2zM10 6.5a4 4 0 0 1 3.9 3.1A5.5 5.5 0 0 0 8.6 13 4 4 0 0 1 10 6.5zM9 20a4 4 0 0 1-.4-8A5.5 5.5 0 0 1 19 11a4.5 4.5 0 0 1 .5 9z",
  music: "M9 4l11-2v13.5a3 3 0 1 1-2-2.8V6.3l-7 1.3V18a3 3 0 1 1-2-2.8z",
  playRect: "M4 4h16a2 2 0 0 1 2 2v12a2 2 0 0 1-2 2H4a2 2 0 0 1-2-2V6a2 2 0 0 1 2-2zm6 4v8l6-4z",
  house: "M12 2.5 22 11h-3v10h-5v-6h-4v6H5V11H2z",
  walk: "M13 2a2 2 0 1 1 0 4 2 2 0 0 1 0-4zM10.5 7h3l3 4 3 .5-.3 2-4-.8-1.2-1.5-1 4 3 3V22h-2v-3.2L11 16l-1.5 6H7.3l2-9-1.8 1V17h-2v-4.3z",
  wave: "M8.5 4a1.5 1.5 0 0 1 3 0v6h.5V3a1.5 1.5 0 0 1 3 0v7h.5V5a1.5 1.5 0 0 1 3 0v9a8 8 0 0 1-8 8 7 7 0 0 1-6-3.5l-3-5.2a1.5 1.5 0 0 1 2.6-1.5L6 14V7a1.5 1.5 0 0 1 2.5-1z",
  reset: "M12 4a8 8 0 1 1-8 8h2a6 6 0 1 0 1.8-4.3L10 10H3V3l2.4 2.4A8 8 0 0 1 12 4z",
  globe:
    "M12 2a10 10 0 1 1 0 20 10 10 0 0 1 0-20zm-1.3 2.1A8 8 0 0 0 4.1 11h3.4a15 15 0 0 1 3.2-6.9zm2.6 0a15 15 0 0 1 3.2 6.9h3.4a8 8 0 0 0-6.6-6.9zM12 4.5A13 13 0 0 0 9.5 11h5A13 13 0 0 0 12 4.5zM4.1 13a8 8 0 0 0 6.6 6.9A15 15 0 0 1 7.5 13zm5.4 0a13 13 0 0 0 2.5 6.5 13 13 0 0 0 2.5-6.5zm7 0a15 15 0 0 1-3.2 6.9 8 8 0 0 0 6.6-6.9z",
  out: "M4 4h8v2H6v12h6v2H4zM15 7l5 5-5 5-1.4-1.4 2.6-2.6H9v-2h7.2l-2.6-2.6z",
  sliders:
    "M3 5h10v2H3zM17 5h4v2h-4zM13 3h4v6h-4zM3 11h4v2H3zM11 11h10v2H11zM7 9h4v6H7zM3 17h12v2H3zM19 17h2v2h-2zM15 15h4v6h-4z",
  infinity:
    "M7 7a5 5 0 0 1 5 2.4A5 5 0 1 1 12 14.6 5 5 0 1 1 7 7zm0 2a3 3 0 1 0 3.4 4.3L11 12l-.6-1.3A3 3 0 0 0 7 9zm10 0a3 3 0 0 0-3.4 1.7L13 12l.6 1.3A3 3 0 1 0 17 9z",
  tap: "M10 8a1.5 1.5 0 0 1 3 0v4.5l4.6.9a2 2 0 0 1 1.6 2.2L18.6 21H9.5l-4-5a1.5 1.5 0 0 1 2.3-1.9L10 16zM11.5 2a5 5 0 0 1 5 5h-2a3 3 0 0 0-6 0h-2a5 5 0 0 1 5-5z",
  cursor: "M9 3l11 9-5 .8 3 6-2.6 1.3-3-6L9 18zM2 6h5v2H2zM3 11h4v2H3zM2 16h5v2H2z",
  expand: "M3 3h7v2H6.4l4.3 4.3-1.4 1.4L5 6.4V10H3zM21 21h-7v-2h3.6l-4.3-4.3 1.4-1.4 4.3 4.3V14h2z",
  compress: "M10 10H3V8h3.6L2.3 3.7l1.4-1.4L8 6.6V3h2zM14 14h7v2h-3.6l4.3 4.3-1.4 1.4-4.3-4.3V21h-2z",
  display:
    "M3 4h18a1 1 0 0 1 1 1v11a1 1 0 0 1-1 1h-8v2h4v2H7v-2h4v-2H3a1 1 0 0 1-1-1V5a1 1 0 0 1 1-1zm1 2v9h16V6z",
  power: "M11 2h2v10h-2zM7.1 5.3l1.4 1.5a7 7 0 1 0 7 0l1.4-1.5A9 9 0 1 1 7.1 5.3z",
} as const;

export type UiIconName = keyof typeof uiIcons;

const SVG = "http://www.w3.org/2000/svg";

export function isUiIconName(name: string): name is UiIconName {
  return Object.prototype.hasOwnProperty.call(uiIcons, name);
}

/** The pictogram as an SVG element, hidden from assistive technology. */
export function uiIcon(name: UiIconName, doc: Document = document): SVGSVGElement {
  const svg = doc.createElementNS(SVG, "svg");
  svg.setAttribute("viewBox", "0 0 24 24");
  svg.setAttribute("width", "100%");
  svg.setAttribute("height", "100%");
  svg.setAttribute("fill", "currentColor");
  svg.setAttribute("aria-hidden", "true");
  svg.setAttribute("focusable", "false");
  svg.setAttribute("class", `icon icon-${name}`);
  const path = doc.createElementNS(SVG, "path");
  path.setAttribute("d", uiIcons[name]);
  path.setAttribute("fill-rule", "evenodd");
  svg.append(path);
  return svg;
}
