// The weather services' addresses live in endpoints.json so that the Host's build reads the same
// file: every value there is an origin the pages may connect to.
import endpoints from "./endpoints.json";

export const forecastOrigin: string = endpoints.forecast;
export const geocodingOrigin: string = endpoints.geocoding;

/** Every origin the sky talks to, for the content security policy's connect-src. */
export const weatherOrigins: readonly string[] = Object.values(endpoints);
