// Every piece of furniture, the shop's pictures, the coin and the laser dot.
export * from "./bedroom";
export * from "./living";
export * from "./kitchen";
export * from "./care";
export * from "./shop";
export { pawPrint } from "./kit";
