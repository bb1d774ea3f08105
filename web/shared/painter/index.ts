// The cat painter: stateless, every frame painted from the coat, a pose, a face and an outfit.
export { drawCat, drawCatHead, headOffset, type CatOptions } from "./cat";
export { drawBody, drawFrontPaw, drawTailCurve, drawUprightLeg } from "./body";
export { drawCatBack } from "./back";
export { CatHead, paintHead } from "./head";
export { expressions, isExpression, type Expression } from "./expressions";
export { poseNames, poses, walkPose, type PoseName } from "./poses";
export {
  fullFace,
  restingBackPose,
  restingPose,
  type BackPose,
  type Face,
  type FaceRecord,
  type Look,
  type Outfit,
  type Pose,
} from "./types";
export { bareBody, type BodyWear, type HeadWear, type Wardrobe } from "./wear";
